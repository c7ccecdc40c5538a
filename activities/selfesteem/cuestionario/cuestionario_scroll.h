#pragma once
// The picture questionnaires of the self-esteem area ("Lo que me gusta",
// "Me resulta difícil", "Mis habilidades son..."): pages of a snap strip with
// pictures to mark and a text field, continue glides the camera down to a
// summary typed line by line (the chosen pictures in order, the typed text
// last in cyan), back glides up, finish stores one 0/1 key per picture and
// the typed text and hands 1000 points to the results screen. Nothing is
// stored any other way.
#include <memory>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "activities/selfesteem/cuestionario_comun/resumen_cuestionario.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel {

// One questionnaire: its pictures (summary line and key each), the text
// line, the pause of its typewriter and its hand-off.
struct Cuestionario {
    struct Imagen {
        const char* linea;
        const char* clave;
    };
    std::vector<Imagen> imagenes;
    const char* prefijoTexto;  // before the typed text on its line
    const char* claveTexto;
    int paginas;
    int actividad;
    autoestima::PausaResumen pausa;
    bool faseCadaPaso;  // the page update runs at every fixed step (else on the strip's change)

    static const Cuestionario& meGusta();
    static const Cuestionario& meResultaDificil();
    static const Cuestionario& habilidades();
};

class CuestionarioScroll : public ResumenCuestionario {
public:
    explicit CuestionarioScroll(const Cuestionario& d) : datos(&d) {}

    const Cuestionario* datos;
    std::vector<bool> seleccionado, Escrito;
    engine::Handle<engine::Object> flechaAtras, flechaAdelante, fader;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<Boton> botonContinuar;
    engine::Handle<engine::SnapStrip> strip;
    std::shared_ptr<engine::AudioClip> sel, des, click, CambiarIteracion, TerminarActividad;
    engine::Handle<engine::AudioSource> audioS;
    int fase = 0;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    bool resting() const override;

    void ActualizarFase();
    void Seleccionar(engine::Object& boton);
    void TextChanged();
    void SeleccionarContinuar();
    void SelectTerminar() override;
    void AudioCambiarIteracion() { reproducir(CambiarIteracion); }
    void AudioTerminarActividad() override { reproducir(TerminarActividad); }
    void MostrarResultados() override;
    void Salir();

    // The typed text of the field.
    std::string texto() const;

private:
    void EscribirResultado(const std::string& texto, engine::Handle<engine::Text> lineaTexto);
    void reproducir(const std::shared_ptr<engine::AudioClip>& clip);
    int indiceDe(const engine::Object& boton) const;
};

class AutoestimaMeGustaScroll : public CuestionarioScroll {
public:
    AutoestimaMeGustaScroll() : CuestionarioScroll(Cuestionario::meGusta()) {}
};

class AutoestimaMeResultaDificilScroll : public CuestionarioScroll {
public:
    AutoestimaMeResultaDificilScroll() : CuestionarioScroll(Cuestionario::meResultaDificil()) {}
};

class AutoestimaHabilidadesScroll : public CuestionarioScroll {
public:
    AutoestimaHabilidadesScroll() : CuestionarioScroll(Cuestionario::habilidades()) {}
};

}  // namespace ondrel
