#include "reports/acomodo_listas.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using ProfileLists = ReportFixture;

// Each card as tall as its heading, its written lines and its margin, one
// after another from the top; the labels left empty hidden; a line that
// wraps takes two rows.
TEST_F(ProfileLists, CardsShrinkToTheirLinesAndStackFromTheTop) {
    struct Case {
        std::vector<const char*> gustos;  // likes at 1
        const char* tema;
        size_t etiquetas;  // written labels of the likes, the closing line included
        size_t filas;      // rows they take
    };
    const Case cases[] = {
        {{}, "", 1, 1},
        {{"Correr", "Leer"}, "los cohetes", 3, 3},
        {{"HablarDeTemaFavorito", "HacerDibujos", "ComerMucho", "Correr", "HacerEjercicio", "Leer", "Caminar"},
         "",
         8,
         8},
        {{}, "los dinosaurios, los volcanes, los planetas y todos los animales del mar", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filas);
        engine::PrefsStore::current().deleteAll();
        for (const char* k : c.gustos) engine::PrefsStore::current().setInt(k, 1);
        engine::PrefsStore::current().setString("TemaFavorito", c.tema);
        h.load("PerfilResultados");
        const auto& a = *h.obj("Contenido").getComponent<AcomodoListas>();
        ASSERT_EQ(a.tarjetas.size(), 4u);
        // Of the preferences at 0, "Estar con personas de mi edad que estar con adultos." wraps.
        const std::vector<size_t> etiquetas = {c.etiquetas, 1, 1, 7}, filas = {c.filas, 1, 1, 8};
        float arriba = 0;
        for (size_t i = 0; i < 4; ++i) {
            const engine::RectTransform& r = *a.tarjetas[i].rect;
            EXPECT_FLOAT_EQ(r.anchoredPosition.y, -arriba) << i;
            EXPECT_FLOAT_EQ(r.sizeDelta.y, a.cabecera + static_cast<float>(filas[i]) * a.renglon + a.margen) << i;
            for (size_t k = 0; k < a.tarjetas[i].renglones.size(); ++k)
                EXPECT_EQ(a.tarjetas[i].renglones[k]->object().activeSelf(), k < etiquetas[i]) << i << " " << k;
            arriba += r.sizeDelta.y + a.separacion;
        }
        EXPECT_FLOAT_EQ(a.contenido->sizeDelta.y, arriba);
    }
}

}  // namespace
}  // namespace ondrel
