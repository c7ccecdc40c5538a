#pragma once
// A number card of the tower: dragged onto an answer field it writes its
// number there and glides back to its slot. While dragged it remembers every
// field it overlaps; the field it answers is the latest of them it still
// overlaps, so moving between touching fields never loses the target.
#include <memory>
#include <vector>

#include "activities/recognition/arrastre.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/events.h"

namespace ondrel {

class TorreCampoRespuesta;

class TorreRespuesta : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr float kPaso = 65;       // pixels a frame while gliding home
    static constexpr float kLlegada = 0.1f;  // pixels

    engine::Handle<engine::Object> objetoPosicionOriginal;
    std::shared_ptr<engine::AudioClip> select, unselect;

    engine::Vec2 screenPoint, offset;
    bool collision = false;
    engine::Handle<TorreCampoRespuesta> campoRespuesta;
    engine::Vec2 posicionOriginal;
    bool playSelect = false;
    engine::Handle<engine::AudioSource> audioS;

    void start() override;
    void seleccionarRespuesta(engine::Vec2 pointer);
    void dragRespuesta(engine::Vec2 pointer);
    void SoltarRespuesta();
    engine::Sequence AnimacionResponderyRegresar();
    engine::Sequence MoverObjeto(engine::Handle<engine::Object> objeto, engine::Handle<engine::Object> posicionObjetivo,
                                 float deltaMaximo);

    // A field's trigger area started or stopped overlapping the card's.
    void entraCampo(TorreCampoRespuesta& campo);
    void saleCampo(TorreCampoRespuesta& campo);

    void onPointerDown(engine::PointerEvent& e) override { seleccionarRespuesta(e.position); }
    void onDrag(engine::PointerEvent& e) override { dragRespuesta(e.position); }
    void onPointerUp(engine::PointerEvent&) override { SoltarRespuesta(); }

private:
    void actualizarCampo();
    reconocimiento::CamposSolapados<TorreCampoRespuesta> campos_;
    bool arrastrando_ = false;
};

}  // namespace ondrel
