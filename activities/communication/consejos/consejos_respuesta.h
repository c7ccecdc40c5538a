#pragma once
// An answer bubble of the advice pages: it follows the pointer keeping the
// offset of the press, glides into the answer field or home, and is
// switched on and off by the screen. A bubble graded wrong stays home,
// greyed, for the rest of the run.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"

namespace ondrel {

class ConsejosCampoRespuesta;
class ConsejosScrollControl;

class ConsejosRespuesta : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr float kPaso = 50;       // world units a frame while gliding
    static constexpr float kLlegada = 0.1f;  // world units
    static constexpr float kVolumen = 0.6f;  // pick-up and drop, a level of their own

    engine::Handle<engine::Object> objetoPosicionOriginal;
    engine::Handle<engine::Text> textoRespuesta;
    engine::Handle<ConsejosScrollControl> scrollControl;
    engine::Handle<ConsejosRespuesta> RespuestaVecina1, RespuestaVecina2;
    std::shared_ptr<engine::AudioClip> seleccionarbtn, soltarbtn;

    engine::Handle<engine::AudioSource> audioS;
    engine::Vec3 screenPoint, offset;
    bool dragging = false;
    bool collision = false;
    bool erronea = false;
    engine::Handle<ConsejosCampoRespuesta> campoRespuesta;

    void start() override;
    void seleccionarRespuesta(engine::Vec2 pointer);
    void dragRespuesta(engine::Vec2 pointer);
    void soltarRespuesta();
    void MoverHaciaCampoRespuesta(ConsejosCampoRespuesta& camporespuesta);
    // Home when the bubble touches the field of that name, or touches no
    // field and the name is "Default".
    void MoverHaciaPosicionOriginal(const std::string& CampoRespuesta);
    engine::Sequence MoverObjeto(engine::Handle<engine::Object> objeto, engine::Handle<engine::Object> objetivo,
                                 float deltaMaximo);
    void DeshabilitarBoton();
    void HabilitarBoton();

    void onPointerDown(engine::PointerEvent& e) override { seleccionarRespuesta(e.position); }
    void onDrag(engine::PointerEvent& e) override { dragRespuesta(e.position); }
    void onPointerUp(engine::PointerEvent&) override { soltarRespuesta(); }

private:
    void hitTesting(bool on);
    void estiloEtiqueta(bool negrita);
    void deslizar(engine::Object& destino);
    engine::SequenceId glide_{};
};

}  // namespace ondrel
