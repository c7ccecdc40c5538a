#pragma once
// The earlier picture-pair screen of "Lo que prefiero": pairs exclusive as
// in the scored screen, a summary in the wording of the likes questionnaire
// for the first seven pictures, then the typed text; nothing stored, finish
// goes back to the submenu.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class ScrollControllPrefiero : public engine::Component {
public:
    static constexpr int kImagenes = 12;  // six pairs
    static constexpr int kEnResumen = 7;  // the pictures the summary reads
    static const std::array<const char*, kEnResumen>& lineas();

    std::vector<engine::Handle<engine::Object>> Opciones;
    std::array<bool, kImagenes> seleccionado{};
    std::array<bool, kEnResumen + 1> Escrito{};
    std::vector<engine::Handle<engine::Text>> textoResultado;
    engine::Handle<engine::Object> camara, inputText, fader, botonAdelante, botonAtras;
    engine::Handle<Boton> botonContinuar;
    std::shared_ptr<engine::AudioClip> sel, des, click;
    engine::Handle<engine::AudioSource> audioS;
    int c = 0;
    bool adelantar = false;

    void start() override;
    void Seleccionar(engine::Object& boton);
    void TextChanged();
    void SeleccionarContinuar();
    void AdelantarEscribirResultado() { adelantar = true; }
    void MostrarResultados();
    void OcultarResultados();
    void SelectTerminar();

private:
    void reproducir(const std::shared_ptr<engine::AudioClip>& clip);
    void detenerResumen();
    void glide(float altura);

    engine::SequenceId escribiendo_, camara_;
    bool terminando_ = false;
};

}  // namespace ondrel
