#pragma once
// The earlier paged screen of "Mis habilidades son...": twenty pages of a
// paged view (nineteen pictures to mark, the text field last) inside an
// outer view "Scroll contenido" whose second page is the summary. Continue
// turns the outer view forward and types the chosen skills line by line,
// then "Otra habilidad: " and the typed text in cyan; back turns it back.
// Nothing is stored; finish goes back to the submenu.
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
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {

class AutoestimaMisHabilidadesSonScroll : public engine::Component {
public:
    static constexpr int kImagenes = 19;
    static constexpr int kPaginas = 20;
    static constexpr float kEscalaElegida = 1.05f;
    static const std::array<const char*, kImagenes>& lineas();

    engine::Handle<engine::Text> textoFase;
    engine::Handle<Boton> botonContinuar, botonAdelante, botonAtras;
    engine::Handle<engine::Object> inputText, fader;
    engine::Handle<engine::Image> bloquearInputs;
    std::vector<engine::Handle<engine::Text>> textoResultado;
    std::shared_ptr<engine::AudioClip> sel, des, cambiarIteracion;

    engine::Handle<actividad::IndexTableManager> index;
    engine::Handle<actividad::PagedScrollRect> ScrollContenido;
    std::vector<bool> seleccionado = std::vector<bool>(kImagenes, false);
    std::vector<bool> Escrito = std::vector<bool>(kImagenes + 1, false);
    int c = 0;
    bool adelantar = false;
    int fase = 0;
    bool scrolling = false;
    engine::Handle<engine::AudioSource> audioS;
    engine::Color lineaGris, lineaCeleste;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void Seleccionar(engine::Object& boton);
    void SeleccionarContinuar();
    void MostrarResultados();
    void OcultarResultados();
    void CambiarIteracion();
    void TextChanged();
    void AdelantarEscribirResultado() { adelantar = true; }
    void SelectTerminar();

private:
    void EscribirResultado(const std::string& texto, engine::Handle<engine::Text> lineaTexto);
    void detenerResumen();
    bool girando() const;
    void marcar(engine::Object& imagen, bool elegida);

    engine::SequenceId escribiendo_;
    bool terminando_ = false;
};

}  // namespace ondrel
