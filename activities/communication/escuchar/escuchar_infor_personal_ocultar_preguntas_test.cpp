// The answer panel's companion: hiding takes the panel and its dots away,
// showing brings the panel back.
#include "activities/communication/escuchar/escuchar_infor_personal_ocultar_preguntas.h"

#include "activities/communication/communication_fixture.h"
#include "activities/communication/escuchar/scroll_control_escuchando_info_preguntas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using OcultarPreguntas = CommunicationFixture;

// The opacity of the panel, or of its named child. An Image is preferred and a Text read
// otherwise, so the object asked for must exist and have one of the two.
float alfa(engine::Object& panel, const char* hijo = nullptr) {
    engine::Object* o = hijo ? panel.childByName(hijo) : &panel;
    if (auto* img = o->getComponent<engine::Image>()) return img->color.a;
    return o->getComponent<engine::Text>()->color.a;
}

TEST_F(OcultarPreguntas, EveryCharacterPanelHidesWithItsDotsAndShowsAgain) {
    h.load("Comunicacion_EscucharInformacionPersonal");
    h.step();
    auto* c = h.obj("ScrollControlEscuchandoInfoPreguntas").getComponent<ScrollControlEscuchandoInfoPreguntas>();
    ASSERT_EQ(c->Paneles.size(), static_cast<size_t>(ScrollControlEscuchandoInfoPreguntas::kPersonajes));
    for (auto& p : c->Paneles) {
        auto* o = p->getComponent<EscucharInforPersonalOcultarPreguntas>();
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->anim);
        // The link must lead to this panel's own dots, not to those of another character.
        EXPECT_EQ(o->dotdotdot.get(), p->childByName("Puntos"));
    }
    engine::Object& panel = *c->Paneles[1];  // a character whose recording does not play meanwhile
    auto& o = *panel.getComponent<EscucharInforPersonalOcultarPreguntas>();

    o.Mostrar();
    // Time for the state to reach its end, where the opacity is exactly 1.
    h.advance(0.4);
    EXPECT_TRUE(o.anim->isCurrent("Aparecer"));
    // A null name stands for the panel itself; the cast gives the list's elements one common type.
    for (const char* hijo : {static_cast<const char*>(nullptr), "Texto", "Puntos"})
        EXPECT_FLOAT_EQ(alfa(panel, hijo), 1);

    o.Ocultar();
    h.advance(0.4);
    EXPECT_TRUE(o.anim->isCurrent("Desaparecer"));
    // The dots have their own animator, so their state is checked apart from the panel's.
    EXPECT_TRUE(o.dotdotdot->getComponent<engine::Animator>()->isCurrent("Desaparecer"));
    for (const char* hijo : {static_cast<const char*>(nullptr), "Texto", "Puntos"})
        EXPECT_FLOAT_EQ(alfa(panel, hijo), 0);

    o.Mostrar();  // the panel comes back after a hide
    h.advance(0.4);
    EXPECT_TRUE(o.anim->isCurrent("Aparecer"));
    // The dots are left out here, since Mostrar plays nothing on them.
    EXPECT_FLOAT_EQ(alfa(panel), 1);
    EXPECT_FLOAT_EQ(alfa(panel, "Texto"), 1);
}

}  // namespace
}  // namespace ondrel
