// The earlier my-skills components check the lists the scene gives them
// when the screen starts: fewer entries than they read give one log line
// naming the object, and what the missing entries would do is skipped.
#include <algorithm>
#include <string>

#include "activities/selfesteem/dev/actividad_mis_habilidades_son_controller.h"
#include "activities/selfesteem/dev/autoestima_mis_habilidades_son_scroll.h"
#include "activities/selfesteem/dev/button_scroll_controller_mhs.h"
#include "activities/selfesteem/dev/dev_habilidades_fixture.h"
#include "activities/selfesteem/dev/mis_habilidades_son_resultados_script.h"
#include "activities/selfesteem/dev/scroll_control_mhs.h"

namespace ondrel {
namespace {

using DevHabilidadesListasTest = DevHabilidadesFixture;

// The scene adds each component bare, with no list or handle filled in, so whatever start reads is
// empty.
TEST_F(DevHabilidadesListasTest, ShortListsAreLoggedAtStartAndTheMissingEntriesAreSkipped) {
    h.app().registerScene("Corta", [](engine::App& a) {
        a.createObject("Paginado").addComponent<AutoestimaMisHabilidadesSonScroll>();
        a.createObject("Fotos").addComponent<ScrollControlMHS>();
        a.createObject("Resumen").addComponent<MisHabilidadesSonResultadosScript>();
        a.createObject("Contornos").addComponent<ButtonScrollControllerMHS>();
        a.createObject("Iman").addComponent<ActividadMisHabilidadesSonController>();
        // It has no components: the handlers below need only its name, from which they get index
        // 3.
        a.createObject("Imagen3");
    });
    h.load("Corta");
    const char* const lineas[] = {
        "Paginado: falta \"Index Table\" o \"Scroll contenido\"",
        "Paginado: textoResultado tiene 0 de 20 líneas",
        "Fotos: 0 imágenes y 0 textos de 19",
        "Resumen: textoResultado tiene 0 de 20 líneas",
        "Contornos: Imagenes tiene 0 de 19",
        "Iman: Imagen tiene 0 de 19",
    };
    // A count of exactly one fails both for a line that is missing and for one logged twice.
    for (const char* l : lineas) EXPECT_EQ(std::count(h.logs().begin(), h.logs().end(), l), 1) << l;

    auto& fotos = component<ScrollControlMHS>("Fotos");
    fotos.Seleccionar(h.obj("Imagen3"));
    // The mark is set although there is no picture to show it on; the log line tells of the
    // missing picture.
    EXPECT_TRUE(fotos.imagenSel[3]);
    EXPECT_EQ(h.logs().back(), "Fotos: no hay imagen 3 en Imagenes");
    // Resumen was given no ScrollController, so there are no marks to list and the call ends in a
    // log line.
    component<MisHabilidadesSonResultadosScript>("Resumen").MostrarResultados();
    EXPECT_EQ(h.logs().back(), "Resumen: ScrollController sin las 19 marcas");

    auto& paginado = component<AutoestimaMisHabilidadesSonScroll>("Paginado");
    paginado.Seleccionar(h.obj("Imagen3"));
    paginado.MostrarResultados();  // no line to type into
    // Time runs on so that anything the two calls put off has its turn before the state is
    // checked.
    h.advance(2);
    EXPECT_TRUE(paginado.seleccionado[3]);
    EXPECT_EQ(paginado.c, 1);
    // With no pictures there is no nearest item, which objetivo reports as -1.
    EXPECT_EQ(component<ActividadMisHabilidadesSonController>("Iman").objetivo(), -1);
}

}  // namespace
}  // namespace ondrel
