#pragma once
// An answer field of the tower: an input field that takes a dropped card's
// number, swapping it with the neighbour that held it, and shows whether it
// is filled by the colour of its number box.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/input_field.h"
#include "engine/world/box_collider.h"

namespace ondrel {

class TorreRespuesta;

class TorreCampoRespuesta : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Handle<TorreCampoRespuesta> campoRespuestaVecino1, campoRespuestaVecino2;
    engine::Handle<engine::Object> cuadroConNumero;  // an image whose first child is a text
    engine::Color colorRespondido;

    engine::Handle<engine::Animator> anim;
    engine::Handle<TorreRespuesta> respuesta;

    void start() override;
    void Responder(TorreRespuesta& r);
    void ActualizarColor(bool respondido);
    engine::Sequence EscribirTextoLinea(std::string texto, engine::Handle<engine::InputField> lineaTexto,
                                        std::string textoActual);
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

    engine::InputField* campo() const { return object().getComponent<engine::InputField>(); }
    std::string texto() const;

private:
    // Types `texto` into the field, stopping a typing still running there.
    void escribir(const std::string& texto);
    engine::SequenceId escribiendo_;
};

}  // namespace ondrel
