#pragma once
// The profile sheet: the "Yo soy" figure of the chosen gender in the chosen
// colours, the greeting with the child's name, the favourite colour, and
// the four lists of what the child likes, finds difficult, is good at and
// prefers, each closed by the text the child typed. Fills itself once from
// the preference store and writes nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

// One answer of a questionnaire: its int key (1 when chosen) and the line
// printed for it.
struct RenglonPerfil {
    const char* clave;
    const char* linea;
};
// One preference pair: its key and the line for 1 and for any other value.
struct ParPerfil {
    const char* clave;
    const char* primero;
    const char* segundo;
};

// The tables in printing order.
std::span<const RenglonPerfil> renglonesMeGusta();
std::span<const RenglonPerfil> renglonesDificil();
std::span<const RenglonPerfil> renglonesHabilidades();
std::span<const ParPerfil> paresPrefiero();

// A stored colour text ("RGBA(0.200, 0.400, 0.600, 1.000)") as an opaque
// colour: blanks, "RGBA" and parentheses dropped, the first three of the
// comma-separated parts read with a point whatever the process locale.
// Nothing when fewer than three parts or one of them does not parse.
std::optional<engine::Color> leerColorTexto(std::string_view texto);

class perfilResultadosScript : public engine::Component {
public:
    engine::Handle<engine::Object> personajeMujer, personajeHombre;
    engine::Handle<engine::Text> textoNombre;  // rich text
    engine::Handle<engine::Image> peloHombre, pielMujer, pielHombre, blusaMujer, camisaHombre, colorFavorito;
    // The irises of the builder's eyes, images like the builder's.
    engine::Handle<engine::Image> ojo1Mujer, ojo2Mujer, ojo1Hombre, ojo2Hombre;
    engine::Handle<engine::SpriteRenderer> peloMujer;
    // Plain-text labels: at least 8, 9, 20 and 7.
    std::vector<engine::Handle<engine::Text>> meGustaLista, seMeHaceDificilLista, habilidadesLista, prefieroLista;

    engine::Handle<engine::AudioSource> audioS;
    int c = 0;  // next label of the list being filled

    void start() override;

    // Colour from a colour text; an unreadable text keeps the authored
    // colour and logs one line.
    void pintar(engine::Image* objetoAPintar, const std::string& color);
    void pintarOjos(engine::SpriteRenderer* objetoAPintar, const std::string& color);

private:
    void pintarFigura();
    using Lista = std::vector<engine::Handle<engine::Text>>;
    void llenar(Lista& lista, const char* nombre, std::span<const RenglonPerfil> renglones, const std::string& cierre);
    void llenarPrefiero();
    // The label at `indice` of the list gets `texto`; false (and one log
    // line) when the list has no such label.
    static bool escribir(Lista& lista, const char* nombre, size_t indice, const std::string& texto);
};

}  // namespace ondrel
