#pragma once
// A test parameter's name as GoogleTest takes it: letters and digits, any
// other character an underscore ("Comunicacion_Entrevista_1080x2340").
#include <cctype>
#include <string>

namespace engine::testing {

inline std::string paramName(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// The name generator of a suite whose parameters are names (scenes).
struct NamedParam {
    template <class Info>
    std::string operator()(const Info& info) const {
        return paramName(info.param);
    }
};

}  // namespace engine::testing
