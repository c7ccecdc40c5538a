#pragma once
// Where laid-out text sits in its rect: three rows by three columns, in
// reading order (the layout reads the row and column from the value).
namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
