#pragma once
// The whole-body posture pictures of the posture activity, drawn by code at
// build time (tools/posturas.cpp) into the assets as
// "reconocimiento/<Emocion><Letra>.png". Each picture is a child built from
// parts (head, torso, arms, legs, hands) set by a pose: the body alone
// shows the emotion, with no sign beside it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ondrel::posturas {

enum class Mano { Abierta, Puno };
enum class Boca { Sonrisa, Triste, Recta, Abierta };

// Where the limbs and the head are. Angles in degrees from straight down,
// positive away from the body's middle (90 points out sideways, 180 up, a
// negative angle crosses in front of the body). Lengths in hundredths of
// the picture's side.
struct Pose {
    std::string nombre;     // the pose, for the contact sheet
    float inclinacion = 0;  // the upper body tilted about the hips; positive leans to the picture's right
    float hombros = 0;      // shoulders raised (positive) or slumped
    float cabeza = 0;       // head raised (positive, chin up) or hung (negative)
    std::array<float, 2> brazoIzq{}, brazoDer{};    // upper arm and forearm of each side of the picture
    std::array<float, 2> piernaIzq{}, piernaDer{};  // thigh and shin
    // How far each upper arm points at the viewer (0 to 1): it looks
    // shorter, so the hands reach the chest or the face.
    std::array<float, 2> alFrente{};
    Mano manos = Mano::Abierta;
    float salto = 0;  // feet off the ground
    // The face, which may agree with the body; the contact sheet hides it.
    Boca boca = Boca::Recta;
    float cejas = 0;  // positive: inner ends down (a frown); negative: raised in the middle
    bool ojosGrandes = false;
};

// The numbers a pose is built from (tilt, shoulders, head, the eight limb
// angles, the arms' depth, jump), each weighted to about degrees, side by
// side; `espejo` gives the pose mirrored left to right.
std::vector<float> Parametros(const Pose& p, bool espejo = false);

// Where a posed figure's head, shoulders and hands lie in its picture, in
// hundredths of the side with y down: what a reader sees a pose do.
struct Lugares {
    float cabezaX = 0, cabezaY = 0, radioCabeza = 0;
    std::array<float, 2> hombroY{};               // each side's shoulder
    std::array<std::array<float, 2>, 2> manos{};  // each hand's x, y
};
Lugares Ubicar(const Pose& p);

// The emotions, as the activity names them ("Alegría", ...), with the
// ASCII stem of their files ("Alegria").
struct Emocion {
    std::string nombre;
    std::string archivo;
};
const std::vector<Emocion>& Emociones();

// The poses of one emotion (at least two, each distinct).
const std::vector<Pose>& PosesDe(const std::string& emocion);

// One picture: an emotion's pose worn by a child.
struct Figura {
    std::string emocion;  // "Alegría"
    char letra;           // 'A'..'F'
    int pose;             // index into PosesDe(emocion)
    bool nina;
    uint32_t piel, pelo, ropa;    // 0xRRGGBB
    std::string archivo() const;  // "reconocimiento/AlegriaA"
};
// Every picture the build draws: six of each emotion, A to F.
const std::vector<Figura>& Figuras();

// RGBA bytes, row after row from the top, `lado` pixels square.
struct Imagen {
    int lado = 0;
    std::vector<uint8_t> rgba;
    uint8_t alfa(int x, int y) const {
        return rgba[(static_cast<size_t>(y) * static_cast<size_t>(lado) + static_cast<size_t>(x)) * 4 + 3];
    }
};

// The figure at `lado` pixels square on a transparent ground, smooth-edged.
// `conCara` false leaves the face blank (for judging the body alone).
Imagen Dibujar(const Figura& f, int lado, bool conCara = true);

}  // namespace ondrel::posturas
