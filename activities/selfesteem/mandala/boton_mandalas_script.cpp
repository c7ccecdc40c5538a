/*
 * Drives the tool buttons and the dialogs of the colouring screen. Activar is the centre: it takes
 * the active look, sets the canvas's draw mode, scales the size indicator, opens the brush panel
 * if needed and switches the neighbour off. The object's name decides which tool a button is, so
 * renaming one in the scene changes what it does.
 */
#include "activities/selfesteem/mandala/boton_mandalas_script.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/apariencia_boton.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace ondrel {
namespace {

BotonMandalasScript* scriptDe(engine::Object* o) { return o ? o->getComponent<BotonMandalasScript>() : nullptr; }

// The slider is looked up under the panel's third child, so a panel with fewer than three children
// counts as having no slider.
engine::Slider* deslizadorDe(engine::Object* panel) {
    if (!panel || panel->childCount() < 3) return nullptr;
    return panel->child(2)->getComponentInChildren<engine::Slider>();
}

}  // namespace

void BotonMandalasScript::start() {
    audioS_ = object().getComponent<engine::AudioSource>();
    // The audio source is fetched first because Activar plays the click.
    if (object().name() == "BotonRellenar") Activar(object());
}

void BotonMandalasScript::sonar() {
    if (audioS_ && click) audioS_->playOneShot(click, 1);  // full level: a sound of its own
}

float BotonMandalasScript::tamanoDeslizador() const {
    const engine::Slider* s = deslizadorDe(pincelScroll.get());
    // With no slider the maximum stands in, which gives the indicator a scale of 1.
    return s ? s->value() : kBrochaMaxima;
}

void BotonMandalasScript::abrirPanel() {
    if (engine::Slider* s = deslizadorDe(pincelScroll.get())) s->interactable = true;
    auto* anim = pincelScroll ? pincelScroll->getComponent<engine::Animator>() : nullptr;
    // Going from brush to eraser finds the panel already in "Expander" and does not replay the
    // animation.
    if (anim && anim->current() != "Expander") anim->play("Expander");
}

void BotonMandalasScript::Activar(engine::Object& boton) {
    // Tapping the tool that is already active changes nothing and makes no sound.
    if (activado) return;
    mandala::AspectoActivo(boton);
    sonar();
    activado = true;
    const std::string& nombre = boton.name();
    const bool brocha = nombre == "BotonPincel" || nombre == "BotonBorrar";
    if (tamanoPincel) {
        // The value is cut to a whole number before the division: 32.7 becomes 32, and 32 / 64
        // gives 0.5. Fill does not use the brush size and shows the indicator at full scale.
        const float s = brocha ? static_cast<float>(static_cast<int>(tamanoDeslizador())) / kBrochaMaxima : 1.f;
        tamanoPincel->transform.localScale = {s, s, 1};
    }
    Trazalia* lienzo = drawingPlane ? drawingPlane->getComponent<Trazalia>() : nullptr;
    if (lienzo) {
        if (nombre == "BotonBorrar") lienzo->SetDrawModeEraser();
        if (nombre == "BotonPincel") lienzo->SetDrawModeBrush();
        if (nombre == "BotonRellenar") lienzo->SetDrawModeFill();
    }
    if (brocha) abrirPanel();
    // Desactivar does not call back into Activar, so two buttons that name each other as
    // neighbours cannot loop.
    if (BotonMandalasScript* vecino = scriptDe(botonVecino.get())) vecino->Desactivar(*botonVecino);
}

void BotonMandalasScript::Desactivar(engine::Object& boton) {
    // A tool that was not active keeps its present look.
    if (!activado) return;
    activado = false;
    mandala::AspectoInactivo(boton);
}

void BotonMandalasScript::Enter(engine::Object& boton) { mandala::AlfaEncima(boton, true); }
void BotonMandalasScript::Exit(engine::Object& boton) { mandala::AlfaEncima(boton, false); }

void BotonMandalasScript::Down(engine::Object& boton) {
    sonar();
    mandala::AspectoActivo(boton);
}

void BotonMandalasScript::Up(engine::Object& boton) { mandala::AspectoSuelto(boton); }

void BotonMandalasScript::BotonUndo() {
    if (Trazalia* lienzo = drawingPlane ? drawingPlane->getComponent<Trazalia>() : nullptr) lienzo->DoUndo();
}

// "Sí" to another mandala: from now on nothing of the screen runs (a save
// under way included), and a second later the chooser loads.
void BotonMandalasScript::BotonRegresar() {
    // A second yes must not restart the fade or ask to leave again.
    if (saliendo_) return;
    saliendo_ = true;
    actividad::playState(fader.get(), "Fade_out_rapido");
    // As a raycast target the fader's image can take the pointer while the screen is leaving.
    if (auto* img = fader ? fader->getComponent<engine::Image>() : nullptr) img->raycastTarget = true;
    app().leaveTo(kMenuMandalas, actividad::kEsperaSalida);
}

void BotonMandalasScript::ActivarModalRegresar() {
    if (modalRegresar) modalRegresar->setActive(true);
}
void BotonMandalasScript::DesactivarModalRegresar() {
    if (modalRegresar) modalRegresar->setActive(false);
}
void BotonMandalasScript::ActivarModalSalir() {
    if (modalSalir) modalSalir->setActive(true);
}
void BotonMandalasScript::DesactivarModalSalir() {
    if (modalSalir) modalSalir->setActive(false);
}

}  // namespace ondrel
