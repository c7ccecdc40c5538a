#pragma once
// A destination icon of the main menu: chosen, it glides the camera to
// itself, expands into the shared description panel and offers continue;
// the cross brings every icon back. The icon named "LiteralidadySarcasmo"
// creates the menu music when none exists.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel {

class iconoScript : public engine::Component {
public:
    using H = engine::Handle<engine::Object>;

    static constexpr engine::Vec3 kCamaraInicio{0, 0, -20};

    std::string nombreSubMenu;
    H linea1, linea2, linea3, linea4;
    H circulo, imagenIcono, textoIcono, botonIcono;
    H textoTituloDelApartado, textoDescripcionDelApartado, imagenDelApartado, contornoImagenApartado;
    H botonDelApartado, fondoDelApartado, camara, cruz;
    H botonSettings, botonInformacion, botonSalir, fader;
    // This icon's anchor points, taken from its children 0 to 6 at creation.
    H posicionCruz, posicionCamara, posicionTituloDelApartado, posicionImagenDelApartado,
        posicionDescripcionDelApartado, posicionBotonDelApartado, posicionFondoDelApartado;
    std::shared_ptr<engine::AudioClip> entrar, regresar, iconoSettings;
    std::string spriteDeImagenDelApartado;
    std::string tituloDelApartado, DescripcionDelApartado;
    bool iconoExpandido = false;
    // The menu music template; after creating it, the created object.
    H BackgroundMusicMenus;
    engine::Handle<engine::AudioSource> audioS;

    void awake() override;

    void esteIconoSeleccionado();
    void otroIconoSeleccionado();
    void atras();
    void BotonContinuar();
    void SeleccionarIconoSettings();
    void DestruirObjeto();
    void Continuar();
    void Salir();

    void expanderIcono();
    void contraerIcono();
    void aparecerDescripcion();
    void desvanecerDescripcion();
    void desvanecerIcono();
    void reaparecerIcono();
    void AparecerIconosAdicionales();
    void DesvanecerIconosAdicionales();

    engine::Sequence expanderIconoDelay(float seconds);
    engine::Sequence contraerIconoDelay(float seconds);
    engine::Sequence aparecerDescripcionDelay(float seconds);
    engine::Sequence reaparecerIconoDelay(float seconds);
    engine::Sequence moverCamaraDelay(float seconds, engine::Vec3 posicion1, engine::Vec3 posicion2);
    engine::Sequence moverCamara(engine::Vec3 posicion1, engine::Vec3 posicion2, float duracion);

private:
    void takeAnchors();
    void createMenuMusic();
    void play(const std::shared_ptr<engine::AudioClip>& clip);
    void setPictureBlocker(bool on);
    engine::Vec3 cameraPosition() const;
};

}  // namespace ondrel
