/*
 * Runs a save as a small state machine. A tap leads, through the permission request on Android, to
 * a capture with the interface hidden; the answer only records its outcome and raises
 * terminarCaptura. The next update then brings the interface back and shows the message. That same
 * update also handles the time limit and takes the message away.
 */
#include "activities/selfesteem/mandala/mandalas_guardar_imagen_script.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {

void MandalasGuardarImagenScript::TomarCaptura() {
    if (capturando_) return;
    engine::Device& device = engine::Device::current();
    if (!device.isAndroid()) {
        capturar();
        return;
    }
    device.requestPermission(kPermiso,
                             engine::bound(*this, [](MandalasGuardarImagenScript& s, engine::PermissionAnswer a) {
                                 if (a == engine::PermissionAnswer::Granted) {
                                     s.capturar();
                                     return;
                                 }
                                 engine::Log::write("Permiso denegado");
                                 // Any answer other than Granted ends here, with the interface
                                 // never hidden.
                                 s.mostrar(kTextoPermiso);
                             }));
}

void MandalasGuardarImagenScript::capturar() {
    // Checked again because the permission's answer may arrive after another capture has begun.
    if (capturando_) return;
    engine::Log::write("Puedes acceder al almacenamiento");
    // Must be set before the request: the callbacks copy this flag into terminarCaptura, so an
    // answer arriving during the call would otherwise be dropped.
    capturando_ = true;
    desde_ = app().time().unscaledTime;
    interfaz(false);
    if (!engine::ScreenCapture::current().requestCapture(engine::bound(*this, &MandalasGuardarImagenScript::OnSuccess),
                                                         engine::bound(*this, &MandalasGuardarImagenScript::OnError)))
        OnError("ya hay una captura en curso");
}

void MandalasGuardarImagenScript::OnSuccess(const std::string& success) {
    engine::Log::write("Success : " + success);
    msg = success;
    exito_ = true;
    // False once the time limit has ended the capture, so a late answer shows no message.
    terminarCaptura = capturando_;
}

void MandalasGuardarImagenScript::OnError(const std::string& error) {
    engine::Log::write("Error : " + error);
    msg = error;
    exito_ = false;
    terminarCaptura = capturando_;
}

void MandalasGuardarImagenScript::update() {
    ocultarMensaje();
    // Unscaled time keeps the limit in real seconds even if game time is slowed or paused. A
    // capture begun at 10 is given up at 15.
    if (capturando_ && !terminarCaptura && app().time().unscaledTime - desde_ >= kEsperaMaxima) {
        engine::Log::write("Error : sin respuesta de la galería");
        exito_ = false;
        terminarCaptura = true;
    }
    if (!terminarCaptura) return;
    terminarCaptura = false;
    TerminarCaptura();
}

void MandalasGuardarImagenScript::TerminarCaptura() {
    capturando_ = false;
    mostrar(exito_ ? kTextoExito : kTextoError);
    interfaz(true);
}

void MandalasGuardarImagenScript::mostrar(const std::string& texto) {
    actividad::playState(mensaje.get(), "Expander");
    if (mensaje && mensaje->childCount() > 0)
        if (auto* t = mensaje->child(0)->getComponent<engine::Text>()) t->text = texto;
    mensajeVisible_ = true;
    mensajeDesde_ = app().time().unscaledTime;
    // Remembers the canvas's version so that ocultarMensaje can tell a new stroke from the
    // painting already there.
    pinturaAlMostrar_ = versionLienzo();
}

void MandalasGuardarImagenScript::ocultarMensaje() {
    if (!mensajeVisible_) return;
    const bool pintado = versionLienzo() != pinturaAlMostrar_;
    if (!pintado && app().time().unscaledTime - mensajeDesde_ < kMensajeVisible) return;
    mensajeVisible_ = false;
    actividad::playState(mensaje.get(), "Ocultar");
}

uint64_t MandalasGuardarImagenScript::versionLienzo() const {
    // With no canvas or texture the version stays 0, so only the elapsed time hides the message.
    return lienzo && lienzo->drawingTexture ? lienzo->drawingTexture->version() : 0;
}

void MandalasGuardarImagenScript::interfaz(bool visible) {
    // The button's own raycast target is switched as well as the groups, so it takes no taps
    // during a capture.
    if (auto* img = botonGuardar ? botonGuardar->getComponent<engine::Image>() : nullptr) img->raycastTarget = visible;
    for (const auto* o : {&uiCanvas, &dialogos})
        if (auto* g = *o ? (*o)->getComponent<engine::CanvasGroup>() : nullptr) {
            g->alpha = visible ? 1.f : 0.f;
            g->blocksRaycasts = visible;
        }
}

}  // namespace ondrel
