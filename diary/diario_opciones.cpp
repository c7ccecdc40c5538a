/*
 * Holds the diary's option texts and converts between emotion indexes, stored words, widget names
 * and stored answers. respuesta joins the ticked options and the free answer into one text; lineas
 * and lineasMostradas split it again at "~". Stored texts act as keys: the label functions look
 * them up in kEtiquetas and change only what is displayed. The tables are constant, so no call
 * affects a later one.
 */
#include "diary/diario_opciones.h"

#include <array>

namespace ondrel::diario {
namespace {

// Indexed by Emocion, as are kLetras and the outer level of tabla(), so the three must keep the
// enum's order.
constexpr std::array<std::string_view, kEmociones> kPalabras = {"Alegre", "Triste", "Enojado", "Miedoso"};
constexpr std::array<char, kEmociones> kLetras = {'A', 'T', 'E', 'M'};

using Lista = std::vector<std::string_view>;
// Indexed by emotion, then question, then option; built on the first call and kept. These are the
// texts that get stored, so correcting a spelling here would stop the entry from matching
// kEtiquetas. Wording for the screen belongs there.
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

// Guards the table lookups, as callers may pass the -1 that emocionDePalabra and emocionDeBoton
// return.
bool valida(int emocion) { return emocion >= 0 && emocion < kEmociones; }

// The stored texts a child must not read as they are stored: misspelt, or
// in the masculine where a girl says it otherwise.
struct Etiqueta {
    std::string_view guardado, nino, nina;
};
// Keys carry no "~", because etiqueta strips it before comparing. A text needs a row only if its
// label differs from the stored form for at least one gender.
constexpr Etiqueta kEtiquetas[] = {
    {"Siento que sonrio inevitablemente", "Siento que sonrío inevitablemente", "Siento que sonrío inevitablemente"},
    {"Me rio", "Me río", "Me río"},
    {"Tension", "Tensión", "Tensión"},
    {"QUe me dejen en paz", "Que me dejen en paz", "Que me dejen en paz"},
    {"Que estoy contento", "Que estoy contento", "Que estoy contenta"},
    {"Que estoy fastidiado", "Que estoy fastidiado", "Que estoy fastidiada"},
    {"Quiero estar solo", "Quiero estar solo", "Quiero estar sola"},
    {"Enojado", "Enojado", "Enojada"},
    {"Miedoso", "Miedoso", "Miedosa"},
};

std::string_view sinTilde(std::string_view texto) {
    // Removes one "~" at most; a text without it passes unchanged.
    if (!texto.empty() && texto.back() == '~') texto.remove_suffix(1);
    return texto;
}

std::string etiqueta(std::string_view texto, bool mujer) {
    texto = sinTilde(texto);
    for (const Etiqueta& e : kEtiquetas)
        if (e.guardado == texto) return std::string(mujer ? e.nina : e.nino);
    return std::string(texto);
}

}  // namespace

std::string_view palabra(int emocion) { return valida(emocion) ? kPalabras[emocion] : std::string_view(); }

int emocionDePalabra(std::string_view p) {
    // The match is exact, case included: "alegre" gives -1.
    for (int e = 0; e < kEmociones; ++e)
        if (kPalabras[e] == p) return e;
    return -1;
}

std::string nombreBoton(int emocion) { return "Boton" + std::string(palabra(emocion)); }

// The number is not checked; an emotion out of range only loses the letter, as in "Button3".
std::string nombreCara(int emocion, int numero) {
    return "Button" + std::to_string(numero) + (valida(emocion) ? std::string(1, kLetras[emocion]) : "");
}

int emocionDeBoton(std::string_view nombre) {
    // Compares against the names nombreBoton builds, so both directions stay in step if the prefix
    // changes.
    for (int e = 0; e < kEmociones; ++e)
        if (nombreBoton(e) == nombre) return e;
    return -1;
}

const std::vector<std::string_view>& opciones(int emocion, int pregunta) {
    // Static because the function returns a reference, which must outlive the call.
    static const Lista vacia;
    if (!valida(emocion) || pregunta < 0 || pregunta >= kPreguntas) return vacia;
    return tabla()[emocion][pregunta];
}

// Options count from 0, so their number is also the next free index: 5 for Alegre's first
// question, 0 for arguments out of range.
int ranuraOtro(int emocion, int pregunta) { return static_cast<int>(opciones(emocion, pregunta).size()); }

std::string respuesta(int emocion, int pregunta, const std::vector<bool>& marcadas, const std::string& otro) {
    const Lista& ops = opciones(emocion, pregunta);
    std::string out;
    // Stops at the shorter list: missing ticks count as unticked, and the extra tick at ranuraOtro
    // adds no text.
    for (size_t i = 0; i < ops.size() && i < marcadas.size(); ++i)
        if (marcadas[i]) out += ops[i];
    // Each option already ends in "~", so the free answer follows with no separator and gets no
    // "~" of its own. That lets lineasMostradas tell it apart. An answer of white space alone
    // gives npos and adds nothing.
    const size_t fin = otro.find_last_not_of(" \t\r\n\f\v");
    if (fin != std::string::npos) out += otro.substr(0, fin + 1);
    return out;
}

std::vector<std::string> lineas(std::string_view respuesta) {
    std::vector<std::string> out;
    size_t desde = 0;
    // With "a~" the first pass yields "a" and sets desde to 2, the size; the next finds an empty
    // piece, adds nothing and moves desde to 3, which ends the loop.
    while (desde <= respuesta.size()) {
        size_t hasta = respuesta.find('~', desde);
        if (hasta == std::string_view::npos) hasta = respuesta.size();
        if (hasta > desde) out.emplace_back(respuesta.substr(desde, hasta - desde));
        desde = hasta + 1;
    }
    return out;
}

std::string etiquetaOpcion(std::string_view guardado, bool mujer) { return etiqueta(guardado, mujer); }

std::string etiquetaEmocion(std::string_view p, bool mujer) { return etiqueta(p, mujer); }

std::vector<std::string> lineasMostradas(std::string_view respuesta, bool mujer) {
    std::vector<std::string> out;
    size_t desde = 0;
    while (desde < respuesta.size()) {
        const size_t hasta = respuesta.find('~', desde);
        const std::string_view pieza = respuesta.substr(desde, hasta == std::string_view::npos ? hasta : hasta - desde);
        // Only a piece closed by "~" is treated as an option and relabelled. "Tension~Tension"
        // gives "Tensión" and then "Tension", the child's own typing.
        if (!pieza.empty())
            out.push_back(hasta == std::string_view::npos ? std::string(pieza) : etiqueta(pieza, mujer));
        if (hasta == std::string_view::npos) break;
        desde = hasta + 1;
    }
    return out;
}

// The ranges must not overlap and together cover kRecomendaciones: 0 to 2, 3 to 6, 7 to 8 and 9 to
// 10. Enojado comes before Triste here, unlike in the enum.
Recomendaciones recomendaciones(int emocion) {
    switch (emocion) {
        case Alegre:
            return {0, 3};
        case Enojado:
            return {3, 4};
        case Triste:
            return {7, 2};
        case Miedoso:
            return {9, 2};
        default:
            return {0, 0};
    }
}

}  // namespace ondrel::diario
