#pragma once
// Detective: eleven pages, each a kind sentence with a scrambled word (two
// on pages 10 and 11) that the child retypes on a 27-key keyboard; typed
// letters replace the given word's letters one by one. A full-length word
// is checked: right earns 1 / (failed tries + 1) and moves on, wrong paints
// the box red and starts the word again. The 13 credits make the points.
// Letters, lengths and comparisons go by code point.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class DetectiveScrollControl : public engine::Component {
public:
    static constexpr int kActividad = 7;
    static constexpr int kPaginas = 11;
    static constexpr int kPalabras = 13;

    struct ComplementosDeTexto {
        std::string textoInicioStr, TextoFinalStr;
    };
    // One page: the sentence as first shown, and per word its answer, its
    // given word and the texts before and after it.
    struct DatosIteraciones {
        std::vector<std::string> frases, respuestas, originales;
        std::vector<ComplementosDeTexto> complementosDeTextos;
    };
    struct AlmacenadorDePalabras {
        std::vector<std::u32string> letrasIteracion;  // the word as shown, per word of the page
    };

    std::vector<DatosIteraciones> datosIteraciones1a3, datosIteraciones4a5, datosIteraciones6a9, datosIteraciones10a11;
    std::vector<engine::Handle<engine::Text>> objetosIteraciones1a3, objetosIteraciones4a5, objetosIteraciones6a9,
        objetosIteraciones10a11;
    std::vector<AlmacenadorDePalabras> almacenadorDePalabras;
    int fase = 0;
    engine::Handle<actividad::IndexTableManager> index;
    engine::Handle<actividad::PagedScrollRect> scroll;
    engine::Handle<engine::Object> fader, correctoImage;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::vector<std::shared_ptr<engine::AudioClip>> sonidoIntentalo;
    std::shared_ptr<engine::AudioClip> sonidoSelect, sonidoUnselect;
    engine::Handle<engine::Text> textoFase;
    std::array<engine::Handle<engine::Object>, 4> lineas;
    std::array<std::u32string, kPalabras> textoEscrito;
    engine::Handle<engine::AudioSource> audioS;
    std::array<int, kPalabras> iteracion{};
    int controlPalabrasIteracion10 = 0, controlPalabrasIteracion11 = 0;
    int subrutinaEjecutandose = 0;
    std::string cierreDeColor;
    float sumaAciertos = 0;
    float puntosObtenidos = 0;
    std::array<int, kPalabras> intentos{};

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;
    void PresionarTecla(const std::string& tecla);
    void Backspace();
    void Escribir(const std::string& letra);
    // Runs once.
    void Terminar();
    void Salir();

    // The page's record (null when the content lacks it) and its label.
    const DatosIteraciones* datosDe(int pagina) const;
    engine::Text* fraseDe(int pagina) const;
    // The word being typed on a page: its slot and its place on the page.
    int slotDe(int pagina) const;
    int palabraDe(int pagina) const;
    // The letter a key types: "ButtonA".."ButtonZ", "ButtonÑ"; 0 for others.
    static char32_t letraDeTecla(const std::string& tecla);

private:
    struct Palabra;
    bool palabraActual(Palabra& out);
    void Calificar(const Palabra& p);
    void PintarRecuadro(engine::Color color, float delay, const Palabra* reiniciar);
    void moverScroll(float delay);
    void pintarLineas(engine::Color c);
    std::array<bool, kPalabras> resuelta_{};
    bool terminando_ = false;
};

}  // namespace ondrel
