/*
 * Drains SDL's event queue into the queues of the current Input, which hold the events until
 * beginFrame takes them. Positions are turned to the engine's lower-left origin, key codes are
 * mapped to Key, and fingers get small pointer ids that they keep until lifted. The finger table
 * is static, so it outlives each pump.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <map>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// SDL's y grows downwards from the top: on a screen 720 high, y 700 becomes 20.
Vec2 fromWindow(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

Key keyOf(SDL_Keycode k) {
    // Needs A to Z to be consecutive in Key, as they are in SDL: SDLK_c is 2 past SDLK_a and gives
    // Key::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    switch (k) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

// Touch fingers get pointer ids in the order they went down.
int touchId(SDL_FingerID finger, bool release) {
    static std::map<SDL_FingerID, int> ids;
    auto it = ids.find(finger);
    int id;
    if (it != ids.end()) {
        id = it->second;
    } else {
        id = 0;
        // Finds the lowest id no finger holds, breaking out before ++id can pass it. With 0 and 1
        // down, lifting 0 makes the next finger 0 again, not 2.
        for (bool used = true; used; ++id) {
            used = false;
            for (auto& [f, i] : ids) used = used || i == id;
            if (!used) break;
        }
        ids[finger] = id;
    }
    // Erased only after id is read, so the Up event carries the same id as its Down.
    if (release) ids.erase(finger);
    return id;
}

}  // namespace

int pumpSdlEvents(App& app) {
    Input& in = Input::current();
    SDL_Event e;
    int read = 0;
    while (SDL_PollEvent(&e)) {
        ++read;
        switch (e.type) {
            case SDL_QUIT:
                app.requestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports touches as mouse events under this id; letting them through
                // would queue a finger twice, since the finger events below handle it.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                in.queuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Phase::Down : PointerInput::Phase::Up, 0,
                                 fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                in.queuePointer({PointerInput::Phase::Move, 0,
                                 fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                auto phase = e.type == SDL_FINGERDOWN ? PointerInput::Phase::Down
                             : e.type == SDL_FINGERUP ? PointerInput::Phase::Up
                                                      : PointerInput::Phase::Move;
                int id = touchId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
                // Finger coordinates are fractions of the window, so x 0.5 on a 1280 wide screen
                // is 640.
                in.queuePointer({phase, id,
                                 fromWindow(e.tfinger.x * static_cast<float>(Screen::width()),
                                            e.tfinger.y * static_cast<float>(Screen::height()))});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped so that keyDown is true only in the frame of the real
                // press; repeated characters still arrive as SDL_TEXTINPUT.
                if (e.key.repeat && e.type == SDL_KEYDOWN) break;
                in.queueKey({keyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN});
                break;
            case SDL_TEXTINPUT:
                in.queueText(e.text.text);
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its steps with the opposite sign; this undoes it.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                in.queueScroll({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
                break;
            }
            default:
                break;
        }
    }
    // Ignored events count too, so even those make WindowLoop::turn step a frame.
    return read;
}

}  // namespace engine
