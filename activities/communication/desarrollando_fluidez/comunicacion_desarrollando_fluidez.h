#pragma once
// "Desarrollando fluidez": nine sentences that end in a white blank. Choosing
// one of three pictured options types its text into the blank in green; an
// own answer typed in the page's input fills the blank as it changes.
// Forward is offered once the page has an answer; forward on the ninth page
// opens the finish dialog, whose confirmation ends with a fixed 1000.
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
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace ondrel {

class ComunicacionDesarrollandoFluidez : public engine::Component {
public:
    static constexpr int kPaginas = 9;
    static constexpr int kActividad = 2;
    // The blank every sentence ends in: eight white underscores and a stop.
    static constexpr const char* kBlanco = "<color=#FFFFFF>________</color>.";

    struct Frases {
        std::string fraseStr;
    };
    struct Opciones {
        std::string opcionStr;
        std::string imagenDelBoton;  // picture name
    };
    struct DatosIteraciones {
        std::vector<Frases> frases;
        std::vector<Opciones> opciones;
    };
    struct ObjetosIteraciones {
        engine::Handle<engine::Image> imagenOpcion1, imagenOpcion2, imagenOpcion3;
        engine::Handle<engine::Text> textoFrase;
        engine::Handle<engine::Object> otraRespuesta;
        engine::Handle<engine::Text> opcion1Text, opcion2Text, opcion3Text;
        engine::Handle<engine::InputField> inputField;
    };

    std::vector<DatosIteraciones> datosIteraciones;
    std::vector<ObjetosIteraciones> iteracionObjetos;
    engine::Handle<actividad::PagedScrollRect> scroll;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<engine::Object> botonAtras, botonAdelante;
    engine::Handle<engine::Object> fader, modalGuardar, modalSalir;
    std::shared_ptr<engine::AudioClip> sonidoSel, sonidoDes, cambiarIteracion, terminarActividad;
    engine::Color lineaCeleste = engine::Color::bytes(0, 200, 250, 255);

    engine::Handle<engine::AudioSource> audioS;
    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    std::array<bool, kPaginas> faseRespondida{};
    std::array<std::string, kPaginas> OriginalStr{};
    std::array<bool, kPaginas> YaEstaEnInputField{};
    int faseGuardada = 0;
    bool Terminar = false;

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;

    // Scene-bound handlers.
    void Seleccionar(engine::Object& boton);
    void NoSeleccionado(engine::Object& boton);
    void ActivarInputField(const std::string& nombreObjeto);
    void EscribirEnLasLineas(int cantidadCharOriginal);
    void SonidoIteracion(engine::Object& boton);
    void TerminarAct();
    void DesactivarModalRegresar();
    void ActivarModalSalir();
    void ActualizarFlechas();

    // The text sequences, public for tests: the answer typed into the blank,
    // and the blank (or a whole answer) shown at once. Both escape the answer.
    engine::Sequence EscribirRespuestaSeleccionada(engine::Handle<engine::Text> textObject, std::string respuesta);
    engine::Sequence EscribirRespuestaCorrecta(engine::Handle<engine::Text> textObject, std::string respuesta);

private:
    bool paginaValida() const {
        return fase >= 0 && fase < kPaginas && static_cast<size_t>(fase) < iteracionObjetos.size();
    }
    ObjetosIteraciones& pagina() { return iteracionObjetos[static_cast<size_t>(fase)]; }
    void llenarPagina(size_t p);
    void reiniciarPagina();
    void colorearInputFieldNormal();
    // Stops the text sequences and arrow flashes; the arrows show their state again.
    void detenerSecuencias();
    // The arrow's own look, on or greyed by its hit-testing (the end of a flash).
    void mostrarEstado(engine::Object* flecha);
    void guardarOriginal(const engine::Text& label);
    engine::Sequence Colorear(engine::Handle<engine::Object> flecha);
    engine::Sequence TerminarActividad();
    void Salir();
    void flechaAtras(bool on);
    void flechaAdelante(bool on);

    bool escribiendoEnLineas_ = false;
};

// The sentence with its blank filled: the stem, then "<color=green>", the
// answer and "</color>." (the blank itself when the answer is empty). The
// answer is escaped, so typed markup shows as typed.
std::string fraseConRespuesta(const std::string& stem, const std::string& respuesta);

}  // namespace ondrel
