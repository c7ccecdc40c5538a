#pragma once
// Saving the coloured mandala: after the storage permission (asked on
// Android), the interface is hidden, the next rendered frame goes to the
// gallery, and the result shows on the message panel with the interface
// back. With no answer within five seconds the interface comes back with
// the failure text. One capture at a time. The message goes ("Ocultar")
// after kMensajeVisible seconds, or as soon as the canvas is painted again.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace ondrel {

class Trazalia;

class MandalasGuardarImagenScript : public engine::Component {
public:
    static constexpr const char* kPermiso = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kTextoExito = "Se guardó exitosamente la captura de pantalla";
    static constexpr const char* kTextoError = "ERROR, no se pudo guardar la captura de pantalla";
    static constexpr const char* kTextoPermiso = "ERROR, se necesita habilitar el permiso para crear archivos";
    static constexpr double kEsperaMaxima = 5;
    static constexpr double kMensajeVisible = 4;

    engine::Handle<engine::Object> uiCanvas;  // has a CanvasGroup
    engine::Handle<engine::Object> mensaje;   // "Expander"; its first child carries the label
    engine::Handle<engine::Object> botonGuardar;
    engine::Handle<engine::Object> dialogos;  // the dialogs' canvas (has a CanvasGroup): never captured
    engine::Handle<Trazalia> lienzo;          // painting on it takes the message away
    bool terminarCaptura = false;
    std::string msg;

    void update() override;
    // No message shown, no capture under way.
    bool resting() const override { return !mensajeVisible_ && !capturando_ && !terminarCaptura; }

    void TomarCaptura();
    void OnSuccess(const std::string& success);
    void OnError(const std::string& error);
    void TerminarCaptura();
    bool capturando() const { return capturando_; }

private:
    void capturar();
    void mostrar(const std::string& texto);
    void interfaz(bool visible);
    void ocultarMensaje();
    uint64_t versionLienzo() const;
    bool capturando_ = false;
    bool exito_ = false;
    double desde_ = 0;
    bool mensajeVisible_ = false;
    double mensajeDesde_ = 0;
    uint64_t pinturaAlMostrar_ = 0;
};

}  // namespace ondrel
