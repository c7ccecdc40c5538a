#include "diary/diario_opciones.h"

#include <array>

namespace ondrel::diario {
namespace {

constexpr std::array<std::string_view, kEmociones> kPalabras = {"Alegre", "Triste", "Enojado", "Miedoso"};
constexpr std::array<char, kEmociones> kLetras = {'A', 'T', 'E', 'M'};

using Lista = std::vector<std::string_view>;
const std::array<std::array<Lista, kPreguntas>, kEmociones>& tabla() {
    static const std::array<std::array<Lista, kPreguntas>, kEmociones> t = {{
        {{{"Ganas de abrazar~", "Late mi corazón~", "Siento que mi corazón late rápido~", "Mucha emoción~",
           "Siento que sonrio inevitablemente~"},
          {"Sobre cosas que me gustan~", "Que todo está bien~", "Que todo está tranquilo~", "Que estoy contento~",
           "Que la vida es genial~", "No tengo ningún problema~"},
          {"Sonrío~", "Muevo mi cuerpo~", "Con abrazos~", "Me rio~", "Platico~", "Juego~"}}},
        {{{"Ganas de llorar~", "No quiero moverme~", "Siento roto mi corazón~", "Débil~", "Vacío~", "Dolor~"},
          {"En llorar~", "Que sufro~", "Que no me voy a mover~", "Que es horrible sentirme así~", "No me quiero~",
           "Que no puedo hacer las cosas~"},
          {"Lloro~", "Actitud de cansancio~", "Quiero estar solo~", "Me escondo~", "Abrazo~", "Me callo~"}}},
        {{{"Mi cuerpo duro~", "Ganas de gritar~", "Ganas de golpear~", "Molestia~", "Siento presión en la cabeza~",
           "Tension~"},
          {"Nadie me entiende~", "Que estoy fastidiado~", "QUe me dejen en paz~", "Que nadie me escucha~",
           "Que todos están mal~"},
          {"Frunzo el ceño~", "Cierro o aprieto los puños~", "Grito o hablo en tono más fuerte~",
           "Respiro muy rápido y agitado~", "Camino de un lado a otro de manera agitada~", "No quiero hablar~"}}},
        {{{"Me paralizo~", "Que tiemblo~", "Ganas de esconderme~", "Me espanto~", "Corro~",
           "Se me acelera el corazón~"},
          {"En monstruos~", "En pesadillas~", "Quiero enfrentar mis miedos~", "En esconderme~", "Pedir ayuda~",
           "Que las cosas saldrán mal~"},
          {"Grito~", "Sobresalto~", "Me escondo~", "Abrazo~", "Busco ayuda~", "Me alejo de eso que me asusta~"}}},
    }};
    return t;
}

bool valida(int emocion) { return emocion >= 0 && emocion < kEmociones; }

}  // namespace

std::string_view palabra(int emocion) { return valida(emocion) ? kPalabras[emocion] : std::string_view(); }

int emocionDePalabra(std::string_view p) {
    for (int e = 0; e < kEmociones; ++e)
        if (kPalabras[e] == p) return e;
    return -1;
}

std::string nombreBoton(int emocion) { return "Boton" + std::string(palabra(emocion)); }

std::string nombreCara(int emocion, int numero) {
    return "Button" + std::to_string(numero) + (valida(emocion) ? std::string(1, kLetras[emocion]) : "");
}

int emocionDeBoton(std::string_view nombre) {
    for (int e = 0; e < kEmociones; ++e)
        if (nombreBoton(e) == nombre) return e;
    return -1;
}

const std::vector<std::string_view>& opciones(int emocion, int pregunta) {
    static const Lista vacia;
    if (!valida(emocion) || pregunta < 0 || pregunta >= kPreguntas) return vacia;
    return tabla()[emocion][pregunta];
}

int ranuraOtro(int emocion, int pregunta) { return static_cast<int>(opciones(emocion, pregunta).size()); }

std::string respuesta(int emocion, int pregunta, const std::vector<bool>& marcadas, const std::string& otro) {
    const Lista& ops = opciones(emocion, pregunta);
    std::string out;
    for (size_t i = 0; i < ops.size() && i < marcadas.size(); ++i)
        if (marcadas[i]) out += ops[i];
    const size_t fin = otro.find_last_not_of(" \t\r\n\f\v");
    if (fin != std::string::npos) out += otro.substr(0, fin + 1);
    return out;
}

std::vector<std::string> lineas(std::string_view respuesta) {
    std::vector<std::string> out;
    size_t desde = 0;
    while (desde <= respuesta.size()) {
        size_t hasta = respuesta.find('~', desde);
        if (hasta == std::string_view::npos) hasta = respuesta.size();
        if (hasta > desde) out.emplace_back(respuesta.substr(desde, hasta - desde));
        desde = hasta + 1;
    }
    return out;
}

Recomendaciones recomendaciones(int emocion) {
    switch (emocion) {
        case Alegre: return {0, 3};
        case Enojado: return {3, 4};
        case Triste: return {7, 2};
        case Miedoso: return {9, 2};
        default: return {0, 0};
    }
}

}  // namespace ondrel::diario
