/*
 * Plays the fill-in-the-blank activity through its scene: the tests tap options, type into the
 * own-answer field, press the arrows, then read back the sentence labels, the controller's fields
 * and the static results. The first fixture keeps the controller of one loaded scene, and its
 * helpers count pages from 0 while the scene paths start at Pagina1. The second loads the scene
 * again under different stored genders and compares the options on offer. Typing and page turns
 * are spread over frames, so the tests step far enough before they look at an end state.
 */
#include "activities/communication/desarrollando_fluidez/comunicacion_desarrollando_fluidez.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "activities/communication/communication_fixture.h"
#include "core/actividad/actividad.h"
#include "core/data/profile_keys.h"
#include "engine/script/layout_check.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using Control = ComunicacionDesarrollandoFluidez;

// SetUp stops the test when the controller is missing, because the helpers read the pages through
// c, and it takes two frames before the first action.
class Fluidez : public CommunicationFixture {
protected:
    void SetUp() override {
        h.load("Comunicacion_DesarrollandoFluidez");
        c = h.obj("ComunicacionDesarrollandoFluidez").getComponent<Control>();
        ASSERT_NE(c, nullptr);
        h.step(2);
    }
    std::string frase(int pagina) { return c->iteracionObjetos[static_cast<size_t>(pagina)].textoFrase->text; }
    // The page's first sentence up to its blank, to which the tests add the ending they expect.
    // Without a blank in the sentence, find gives npos and the whole sentence comes back.
    std::string stem(int pagina) {
        const std::string& f = c->datosIteraciones[static_cast<size_t>(pagina)].frases[0].fraseStr;
        return f.substr(0, f.find(Control::kBlanco));
    }
    // n follows the scene's names Opcion1 to Opcion3; a value other than 1 or 2 reads the third
    // option.
    std::string opcion(int pagina, int n) {
        const Control::ObjetosIteraciones& o = c->iteracionObjetos[static_cast<size_t>(pagina)];
        return (n == 1 ? o.opcion1Text : n == 2 ? o.opcion2Text : o.opcion3Text)->text;
    }
    // Whether the forward arrow's image takes taps stands for the arrow being enabled.
    bool adelante() { return h.obj("BotonAdelante").getComponent<engine::Image>()->raycastTarget; }
    engine::InputField& input(int pagina) { return *c->iteracionObjetos[static_cast<size_t>(pagina)].inputField; }
    Control* c = nullptr;
};

TEST(FraseConRespuesta, FillsTheBlankAndEscapesTheAnswer) {
    EXPECT_EQ(fraseConRespuesta("Me gusta ", ""), "Me gusta <color=#FFFFFF>________</color>.");
    EXPECT_EQ(fraseConRespuesta("Me gusta ", "el mar"), "Me gusta <color=green>el mar</color>.");
    // The answer is itself a closing tag. If it went in unescaped it would end the green early and
    // stripRichText would remove it, so getting the same characters back shows that they are kept
    // as text.
    const std::string typed = fraseConRespuesta("Me gusta ", "</color><b>");
    EXPECT_EQ(engine::stripRichText(typed), "Me gusta </color><b>.");
}

// A fresh page: the eight underscores go 1, 2, 2, 2 and 1 a frame (the
// last frame also types the first letter), then two letters a frame.
TEST_F(Fluidez, ChoosingAnOptionErasesTheBlankThenTypesTheAnswerInGreen) {
    const std::string respuesta = opcion(0, 2);
    tap("Pagina1/Opcion2");
    std::vector<long> guiones;
    // Ends as soon as the full answer stands in green, or after 40 frames, so typing that never
    // finishes fails the comparison below instead of hanging the test.
    for (int f = 0; f < 40 && frase(0) != stem(0) + "<color=green>" + respuesta + "</color>."; ++f) {
        const std::string f0 = frase(0);
        // Counted before the step, so the first entry is the state the tap left: 8 - 1 = 7, then
        // 5, 3, 1 and 0. The count covers the whole sentence, which works only while the stem and
        // the answer hold no underscore.
        guiones.push_back(std::count(f0.begin(), f0.end(), '_'));
        h.step();
    }
    // Guards the begin() + 5 below, which would run past the end of a shorter vector.
    ASSERT_GE(guiones.size(), 5u);
    EXPECT_EQ(std::vector<long>(guiones.begin(), guiones.begin() + 5), (std::vector<long>{7, 5, 3, 1, 0}));
    EXPECT_EQ(frase(0), stem(0) + "<color=green>" + respuesta + "</color>.");
    // Forward is checked one frame after the last letter, not on the same frame.
    h.step();
    EXPECT_TRUE(adelante());
    EXPECT_TRUE(c->faseRespondida[0]);

    tap("Pagina1/Opcion2");  // un-choose: the white blank at once, forward gone
    EXPECT_EQ(frase(0), stem(0) + Control::kBlanco);
    EXPECT_FALSE(adelante());
}

TEST_F(Fluidez, OwnAnswerDropsUnderscoresAndShowsMarkupAsTyped) {
    tap("Pagina1/OtraRespuesta");
    int cambios = 0;
    // Added after the tap, so only the changes made by typing are counted.
    input(0).onValueChanged.add([&cambios](const std::string&) { ++cambios; });
    h.type("ñ_");
    EXPECT_EQ(input(0).text(), "ñ");
    EXPECT_EQ(cambios, 2);  // "ñ_" typed, and the one nested write-back
    // Goes on from the "ñ" already in the field, so the text becomes "ñ</color>".
    h.type("</color>");
    h.step(2);
    EXPECT_EQ(input(0).text(), "ñ</color>");
    EXPECT_EQ(frase(0), fraseConRespuesta(stem(0), "ñ</color>"));
    EXPECT_EQ(engine::stripRichText(frase(0)), stem(0) + "ñ</color>.");
    EXPECT_TRUE(adelante());

    // "ñ</color>" is 1 + 8 = 9 letters, although ñ takes two bytes in UTF-8; Backspace has to
    // remove whole letters for nine presses to empty the field.
    for (int i = 0; i < 9; ++i) h.key(engine::Key::Backspace);
    h.step(2);
    EXPECT_EQ(frase(0), stem(0) + Control::kBlanco);
    EXPECT_FALSE(adelante());
}

TEST_F(Fluidez, TheOwnAnswerShowsItsCountAndStopsVisiblyAtTheLimit) {
    tap("Pagina1/OtraRespuesta");
    engine::Object& contador = *h.obj("Pagina1").findDescendant("Contador");
    auto* cuenta = contador.getComponent<engine::Text>();
    EXPECT_EQ(cuenta->text, "0/40");
    h.type("con mis primos");
    EXPECT_EQ(cuenta->text, "14/40");
    const engine::Color normal = cuenta->color;
    // These are 32 letters after the 14 already there, 46 in all. Only the first 26 fit under 40,
    // which cuts the text inside "parque".
    h.type("jugamos futbol en el parque ñoño");
    EXPECT_EQ(input(0).text(), "con mis primosjugamos futbol en el parqu");
    EXPECT_EQ(cuenta->text, "40/40");
    EXPECT_NE(cuenta->color, normal) << "the full count stands out";
    h.key(engine::Key::Backspace);
    EXPECT_EQ(cuenta->text, "39/40");
    EXPECT_EQ(cuenta->color, normal);
}

// Choosing an option after "Otra respuesta" greys the field out; its hint,
// typed text and counter must still read on it.
TEST_F(Fluidez, TheFieldSetAsideForAnOptionStaysReadable) {
    tap("Pagina1/OtraRespuesta");
    tap("Pagina1/Opcion2");
    h.step(2);
    engine::Object& campo = input(0).object();
    const engine::Color fondo = campo.getComponent<engine::Image>()->color;
    // If the field were still white, the ratios below would be measured on the wrong background
    // and say nothing about the greyed state.
    ASSERT_NE(fondo, engine::Color::white()) << "the field is set aside";
    const struct {
        const char* parte;
        double minimo;
    } partes[] = {{"Placeholder", 3}, {"Contador", 3}, {"Texto", 4.5}};
    // The typed answer has to reach a ratio of 4.5, the hint and the counter only 3.
    for (const auto& p : partes) {
        SCOPED_TRACE(p.parte);
        EXPECT_GE(engine::contrastRatio(campo.findDescendant(p.parte)->getComponent<engine::Text>()->color, fondo),
                  p.minimo);
    }
}

TEST_F(Fluidez, PagesTurnOnlyByTheArrowsOfAnAnsweredPage) {
    // Neither a swipe to the left nor a tap on the forward arrow may turn a page that has no
    // answer yet.
    h.drag("Paginas", {-600, 0}, 4);
    tap("BotonAdelante");
    h.step(60);
    EXPECT_EQ(c->fase, 0);
    tap("Pagina1/Opcion1");
    // Time for the answer to be typed out; forward is not enabled before that.
    h.step(40);
    tap("BotonAdelante");
    h.step(60);
    EXPECT_EQ(c->fase, 1);
    // fase counts from 0 and the label from 1, so fase 1 reads "2/9".
    EXPECT_EQ(h.label("TextoFase"), "2/9");
    tap("BotonAtras");
    h.step(60);
    EXPECT_EQ(c->fase, 0);
    EXPECT_TRUE(adelante());  // the page kept its answer
    // The forward arrow's flash ends in its enabled colour, also where it
    // stays enabled (from an answered page to an answered page).
    for (const char* paso : {"BotonAdelante", "Pagina2/Opcion1", "BotonAtras", "BotonAdelante"}) {
        // Starts on page 1, already answered: forward to page 2, answer it, back to page 1,
        // forward again. The last step goes between two answered pages and leaves fase at 1.
        tap(paso);
        h.step(60);
    }
    EXPECT_EQ(c->fase, 1);
    EXPECT_TRUE(adelante());
    EXPECT_EQ(h.obj("BotonAdelante").getComponent<engine::Image>()->color, actividad::color::boton);
}

// Every answer the field takes, up to its 40 characters of wide letters,
// shows whole in each page's sentence, and the sentence band lies whole
// inside the paged view (none of it clipped by the view's mask).
TEST_F(Fluidez, TheLongestOwnAnswerShowsWholeInEverySentence) {
    // Four groups of nine m and three spaces make 39 letters; the "m" added below brings it to the
    // limit of 40.
    const std::string larga = "mmmmmmmmm mmmmmmmmm mmmmmmmmm mmmmmmmmm";
    ASSERT_EQ(larga.size(), 39u);
    // The lower and upper screen y of a rectangle, from two opposite corners; min and max make the
    // result independent of which corner comes first.
    auto caja = [](engine::Object& o) {
        engine::Vec2 q[4];
        engine::rectOf(o).screenCorners(q);
        return std::array<float, 2>{std::min(q[0].y, q[2].y), std::max(q[0].y, q[2].y)};
    };
    const float techo = caja(h.obj("Paginas"))[1];
    for (int p = 0; p < static_cast<int>(c->iteracionObjetos.size()); ++p) {
        engine::Text& t = *c->iteracionObjetos[static_cast<size_t>(p)].textoFrase;
        // Written straight into the label, so no typing has to be waited for. Only y values are
        // compared afterwards, so where a page lies sideways in the pager does not matter.
        t.text = fraseConRespuesta(stem(p), larga + "m");
        EXPECT_LE(t.layout().height, t.rect().rect().h) << p;
        EXPECT_LE(caja(*t.object().parent())[1], techo) << p;
    }
}

TEST_F(Fluidez, TheFinishRunsOnceAndNothingAnswersAfterIt) {
    engine::Object& modal = *c->modalGuardar;
    // The ninth forward press turns no page: fase stays at 8 and the save dialog opens instead.
    for (int p = 0; p < Control::kPaginas; ++p) {
        tap("Pagina" + std::to_string(p + 1) + "/Opcion3");
        h.step(40);
        tap("BotonAdelante");
        h.step(60);
    }
    EXPECT_EQ(c->fase, 8);
    EXPECT_TRUE(modal.activeSelf());
    // Taken before the two calls, so the later antes + 1 shows that the second TerminarAct added
    // no sound.
    const int antes = played("clickFinal");
    c->TerminarAct();
    c->TerminarAct();
    h.step();
    // The finish is already running, so this tap must leave the third option in the ninth
    // sentence.
    tap("Pagina9/Opcion1");
    h.step(30);
    EXPECT_EQ(played("clickFinal"), antes + 1);
    EXPECT_NE(frase(8).find(opcion(8, 3)), std::string::npos);
    seconds(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 2);
    EXPECT_EQ(ResultadosController::apartado, 3);
    EXPECT_EQ(SubmenuController::ultimaActividad, 2);
}

// A girl is offered "doctora" and "bombera", a boy (and a child not yet
// saved, who reads as one) "doctor" and "bombero", each with a picture of
// their own; words that do not change with the child are the same for all.
class FluidezGenero : public CommunicationFixture {
protected:
    // The options of every record, by its first sentence, sorted.
    std::map<std::string, std::vector<std::string>> opciones(const char* genero) {
        // Stored before the scene loads, because the options are already chosen when they are read
        // two frames later. A null genero stores nothing and leaves what was there.
        if (genero) engine::PrefsStore::current().setString(std::string(profile_keys::kGenero), genero);
        h.load("Comunicacion_DesarrollandoFluidez");
        h.step(2);
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& d : h.obj("ComunicacionDesarrollandoFluidez").getComponent<Control>()->datosIteraciones) {
            std::vector<std::string> o;
            for (const auto& op : d.opciones) o.push_back(op.opcionStr + " " + op.imagenDelBoton);
            // Sorted so that the order in which a page offers its options does not affect the
            // comparison.
            std::sort(o.begin(), o.end());
            std::string frase = d.frases.front().fraseStr;
            // The alphabetically smallest sentence names the record, whatever order its sentences
            // stand in.
            for (const auto& f : d.frases) frase = std::min(frase, f.fraseStr);
            out[frase] = o;
        }
        return out;
    }
};

TEST_F(FluidezGenero, OptionsFollowTheStoredGender) {
    const std::string grande = std::string("Cuando sea grande quiero ser ") + Control::kBlanco;
    const std::vector<std::string> nino = {"astronauta comunicacion/fluidez/astronauta",
                                           "bombero comunicacion/fluidez/bombero",
                                           "doctor comunicacion/fluidez/doctor"};
    const std::vector<std::string> nina = {"astronauta comunicacion/fluidez/astronauta",
                                           "bombera comunicacion/fluidez/bombera",
                                           "doctora comunicacion/fluidez/doctora"};
    // The call with nullptr has to come first: it writes no gender, so after one of the others it
    // would read the gender they stored.
    const auto sinGuardar = opciones(nullptr), hombre = opciones("Hombre"), mujer = opciones("Mujer");
    EXPECT_EQ(sinGuardar.at(grande), nino);
    EXPECT_EQ(hombre.at(grande), nino);
    EXPECT_EQ(mujer.at(grande), nina);
    EXPECT_FALSE(h.log().contains("Falta el texto")) << "an option without a girl's word is complete as it is";
    ASSERT_EQ(mujer.size(), hombre.size());
    for (const auto& [frase, o] : hombre) {
        if (frase != grande) {
            // at() throws if the girl's scene has no record under the same sentence, so this also
            // checks that the sentences agree.
            EXPECT_EQ(mujer.at(frase), o) << frase;
        }
    }
}

}  // namespace
}  // namespace ondrel
