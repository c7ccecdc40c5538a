#pragma once
// A draggable emotion label of the body postures: dropped on a field it
// glides there (sending home the label that lay on it), dropped elsewhere
// it goes home. While dragged it remembers every field it overlaps; the
// field it lies on is the latest of them it still overlaps.
#include <string>
#include <vector>

#include "activities/recognition/arrastre.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"

namespace ondrel {

class PosturaCorporalCampoRespuestaScript;
class PosturaCorporalScrollControl;

class PosturaCorporalRespuesta : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
public:
    static constexpr float kPaso = 37;       // pixels a frame while gliding
    static constexpr float kLlegada = 0.1f;  // pixels
    static constexpr const char* kDefault = "Default";

    engine::Handle<engine::Object> objetoPosicionOriginal;
    engine::Handle<engine::Text> textoRespuesta;
    engine::Handle<PosturaCorporalScrollControl> scrollControl;
    engine::Handle<PosturaCorporalRespuesta> RespuestaVecina1, RespuestaVecina2;

    engine::Vec2 screenPoint, offset;
    bool collision = false;
    engine::Handle<PosturaCorporalCampoRespuestaScript> campoRespuesta;
    engine::Vec2 posicionOriginal;

    void seleccionarRespuesta(engine::Vec2 pointer);
    void dragRespuesta(engine::Vec2 pointer);
    void soltarRespuesta();
    void MoverHaciaCampoRespuesta(PosturaCorporalCampoRespuestaScript& camporespuesta);
    void MoverHaciaPosicionOriginal(const std::string& CampoRespuesta);
    void DeshabilitarBoton();
    engine::Sequence MoverObjeto(engine::Handle<engine::Object> objeto, engine::Handle<engine::Object> objetivo,
                                 float deltaMaximo);

    // A field's trigger area started or stopped overlapping the label's.
    void entraCampo(PosturaCorporalCampoRespuestaScript& campo);
    void saleCampo(PosturaCorporalCampoRespuestaScript& campo);

    void onPointerDown(engine::PointerEvent& e) override { seleccionarRespuesta(e.position); }
    void onDrag(engine::PointerEvent& e) override { dragRespuesta(e.position); }
    void onPointerUp(engine::PointerEvent&) override { soltarRespuesta(); }

private:
    void colorDeLugar(engine::Color c);
    void glide(engine::Object& destino);
    reconocimiento::CamposSolapados<PosturaCorporalCampoRespuestaScript> campos_;
    bool arrastrando_ = false;
    engine::SequenceId glide_;
};

}  // namespace ondrel
