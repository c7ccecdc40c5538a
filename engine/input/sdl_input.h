#pragma once
// Turns SDL's window events into this frame's input: the mouse and the
// first touch as pointer 0 (other touches by their order), keys and typed
// text. A close request asks the app to quit.
namespace engine {

class App;
// The number of SDL events read, of any kind.
int pumpSdlEvents(App& app);

}  // namespace engine
