// inhabilitarBoton of the words quiz, "how is your self-esteem" and getting
// to know people: the words quiz runs a text button's Disable (a plain
// option stays in play); the other two take any button out of play.
#include <string>

#include "activities/selfesteem/como_esta/como_esta_scroll_control.h"
#include "activities/selfesteem/quiz/quiz_opciones.h"
#include "activities/selfesteem/selfesteem_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using Inhabilitar = void (*)(engine::Object& control, engine::Object& boton);

template <class C>
void inhabilitar(engine::Object& control, engine::Object& boton) {
    control.getComponent<C>()->inhabilitarBoton(boton);
}

struct Caso {
    const char* escena;
    const char* control;
    const char* opcion;  // a scene option of page 1, with no text button on it
    Inhabilitar llamar;
    bool conDisable;  // the text button's Disable; otherwise hit-testing and interactable off
};

using InhabilitarBoton = SelfEsteemFixture;

TEST_F(InhabilitarBoton, EachControllerTakesTheButtonOutOfPlayItsWay) {
    const Caso casos[] = {
        {"Autoestima_Palabras", "PalabrasScrollControl", "Pagina1/Opcion1", inhabilitar<PalabrasScrollControl>, true},
        {"Autoestima_Conociendo", "AutoestimaConociendoScroll", "Pagina1/Opcion1",
         inhabilitar<AutoestimaConociendoScroll>, false},
        {"Autoestima_YComoEstaTuAutoestima", "ComoEstaScrollControl", "Pagina1/BotonSi",
         inhabilitar<ComoEstaScrollControl>, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.escena);
        h.load(k.escena);
        h.step();
        engine::Object& control = h.obj(k.control);

        int pulsado = 0;
        Boton& b = actividad::textButton(at("Pagina1"), "Extra", "Extra", {0, -210, 220, 60},
                                         [&pulsado] { ++pulsado; });
        h.step();
        tap(b.object());
        ASSERT_EQ(pulsado, 1);  // the tap reaches it while it is in play
        k.llamar(control, b.object());
        tap(b.object());
        EXPECT_EQ(pulsado, 1);
        EXPECT_FALSE(b.interactable());
        EXPECT_FALSE(b.object().getComponent<engine::Button>()->interactable);
        EXPECT_FALSE(ownImageHitTestable(b.object()));
        EXPECT_EQ(b.object().getComponent<engine::Image>()->color == b.deshabilitado, k.conDisable);

        engine::Object& opcion = at(k.opcion);
        const int clicks = played("click");
        k.llamar(control, opcion);
        EXPECT_EQ(ownImageHitTestable(opcion), k.conDisable);
        tap(opcion);
        EXPECT_EQ(played("click") - clicks, k.conDisable ? 1 : 0);  // the tap graded it, or never reached it
    }
}

}  // namespace
}  // namespace ondrel
