/*
 * Gives questionnaire components stateless helpers: callers pass in their handles, flags and
 * sequence ids, and changes go back through them. Handles are tested before use, so an object that
 * is gone makes a call do nothing or return a neutral value, even between two frames of a camera
 * glide. An arrow's state lives in two places, its animation and its image's raycastTarget, which
 * estadoFlecha sets together and flechaEn compares. Answers go to the current PrefsStore in one
 * batch, and a caller learns of success or failure only from the log.
 */
#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"

#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace ondrel::autoestima {

using engine::Handle;
using engine::Object;

std::string textoCampo(const Handle<Object>& campo) {
    auto* f = campo ? campo->getComponent<engine::InputField>() : nullptr;
    return f ? f->text() : std::string();
}

void seguirTexto(const Handle<Boton>& boton, const std::string& texto) {
    if (!boton) return;
    // Only a text of length zero disables the button; spaces alone enable it.
    if (texto.empty())
        boton->Disable();
    else
        boton->Enable();
}

void vaciarLineas(std::vector<Handle<engine::Text>>& lineas, bool blancas) {
    for (auto& t : lineas) {
        if (!t) continue;
        t->text.clear();
        if (blancas) t->color = kLineaBlanca;
    }
}

Handle<engine::Text> lineaEn(const std::vector<Handle<engine::Text>>& lineas, int i) {
    // The check for a negative index lets a caller pass on the -1 of siguienteEntrada and get an
    // empty handle back.
    return i >= 0 && static_cast<size_t>(i) < lineas.size() ? lineas[static_cast<size_t>(i)] : Handle<engine::Text>();
}

int indiceImagen(const std::string& nombre, int n) {
    // Whole names are compared, so "Imagen07" and "Imagen3b" match nothing. With n = 7, "Imagen6"
    // gives 6 and "Imagen7" gives -1.
    for (int k = 0; k < n; ++k)
        if (nombre == "Imagen" + std::to_string(k)) return k;
    return -1;
}

void estadoFlecha(const Handle<Object>& flecha, bool habilitada) {
    if (!flecha) return;
    actividad::playState(flecha.get(), habilitada ? "Habilitar" : "Deshabilitar");
    if (auto* img = flecha->getComponent<engine::Image>()) img->raycastTarget = habilitada;
}

bool flechaApagada(const Handle<Object>& flecha) {
    auto* img = flecha ? flecha->getComponent<engine::Image>() : nullptr;
    return img && !img->raycastTarget;
}

bool flechaEn(const Handle<Object>& flecha, bool habilitada) {
    if (!flecha) return true;
    const auto* img = flecha->getComponent<engine::Image>();
    return actividad::inState(flecha.get(), habilitada ? "Habilitar" : "Deshabilitar") &&
           (!img || img->raycastTarget == habilitada);
}

engine::Sequence moverCamara(Handle<Object> camara, engine::Vec3 desde, engine::Vec3 hasta, float duracion,
                             std::function<void()> alLlegar) {
    co_await engine::nextFrame();
    // t is still 0 on the first pass, so the glide shows `desde` itself. With a duration of 1 and
    // frames of 0.25 s the camera stands at 0, 25, 50 and 75 percent, then at `hasta`. A duration
    // of 0 skips the loop and so the division.
    for (float t = 0; t < duracion && camara;) {
        camara->transform.localPosition = desde + (hasta - desde) * (t / duracion);
        co_await engine::nextFrame();
        // The camera may have been destroyed during the wait, so it is tested again before its
        // clock is read.
        if (camara) t += static_cast<float>(camara->app().time().deltaTime);
    }
    if (camara) camara->transform.localPosition = hasta;
    // Runs even when the camera is gone, so the callback must not count on it.
    if (alLlegar) alLlegar();
}

engine::Sequence moverCamaraPorTiempo(Handle<Object> camara, engine::Vec3 hasta, float segundos) {
    if (!camara) co_return;
    const engine::Vec3 inicio = camara->transform.localPosition;
    const engine::Vec3 v = hasta - inicio;
    for (float t = 0; t < segundos && camara;) {
        // Time is added before the move, so with 1 second and frames of 0.4 s the camera goes to
        // 40, 80 and 120 percent before it settles.
        t += static_cast<float>(camara->app().time().deltaTime);
        camara->transform.localPosition = inicio + v * (t / segundos);
        co_await engine::nextFrame();
    }
    if (camara) camara->transform.localPosition = hasta;
}

int siguienteEntrada(const std::vector<bool>& seleccionado, std::vector<bool>& escrito) {
    const size_t n = seleccionado.size();
    if (escrito.size() <= n) return -1;
    // k == n is tested first, so seleccionado is never read past its end. With entries 1 and 3 of
    // four chosen, successive calls return 1, 3, 4 and then -1.
    for (size_t k = 0; k <= n; ++k)
        if ((k == n || seleccionado[k]) && !escrito[k]) {
            escrito[k] = true;
            return static_cast<int>(k);
        }
    return -1;
}

void glideDesdeAqui(engine::Component& c, engine::SequenceId& actual, Handle<Object> camara, engine::Vec3 hasta,
                    float duracion) {
    if (!camara) return;
    // The old glide is stopped first, or both would write the camera's position each frame. The
    // new one starts from wherever the old one left it, so there is no jump.
    c.stopSequence(actual);
    actual = c.startSequence(moverCamara(camara, camara->transform.localPosition, hasta, duracion, nullptr));
}

void reproducirRetro(const Handle<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, actividad::volumenRetroalimentacion());
}

void guardarRespuestas(const std::string& cuestionario, const std::vector<Respuesta>& respuestas) {
    auto& prefs = engine::PrefsStore::current();
    std::string line = "Respuestas guardadas: " + cuestionario + ":";
    try {
        prefs.batch([&] {
            for (const Respuesta& r : respuestas) {
                if (const int* n = std::get_if<int>(&r.valor))
                    prefs.setInt(r.clave, *n);
                else
                    prefs.setString(r.clave, std::get<std::string>(r.valor));
            }
        });
    } catch (const std::exception& e) {
        // A failed save does not reach the caller as an exception, and the return keeps the
        // success line out of the log.
        engine::Log::write("No se pudieron guardar las respuestas de " + cuestionario + ": " + e.what());
        return;
    }
    // The keys saved, never the child's answers.
    line += ' ';
    line += std::to_string(respuestas.size());
    line += " claves:";
    // Two answers A and B give "2 claves: A; B;" after the questionnaire's name.
    for (const Respuesta& r : respuestas) line += " " + r.clave + ";";
    engine::Log::write(line);
}

}  // namespace ondrel::autoestima
