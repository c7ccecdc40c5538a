#pragma once
// Body postures: eight pages of one, two, then three posture pictures, each
// with a drop field, and three emotion labels a page. A page is graded by
// itself once full, field after field, then the paged view moves on; after
// page 8 the points go to the results screen.
#include <array>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel {
class PosturaCorporalRespuesta;
class PosturaCorporalCampoRespuestaScript;

class PosturaCorporalScrollControl : public engine::Component {
public:
    static constexpr int kPaginas = 8;
    static constexpr int kActividad = 1;

    struct Preguntas {
        std::string imagen;  // picture name: the emotion plus one character
    };
    struct Opciones {
        std::string opcion;
    };
    struct DatosPreguntas {  // DatosPreguntasIteracion1, ...2, ...3a16
        std::vector<Preguntas> preguntas;
        std::vector<Opciones> opciones;
    };
    // ObjetosIteracion1, 2 and 3a16: as many pictures and fields as the page shows.
    struct ObjetosIteracion {
        std::array<engine::Handle<engine::Text>, 3> textoOpcion;
        std::vector<engine::Handle<engine::Object>> imagen;
        std::vector<engine::Handle<PosturaCorporalCampoRespuestaScript>> campoRespuesta;
    };

    std::vector<DatosPreguntas> iteracionDatosPreguntas1, iteracionDatosPreguntas2, iteracionDatosPreguntas3a16;
    std::vector<ObjetosIteracion> objetosIteracion1, objetosIteracion2, objetosIteracion3a16;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<engine::Object> fader;
    engine::Handle<actividad::PagedScrollRect> scroll;

    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    bool respuesta1Colocada = false, respuesta2Colocada = false, respuesta3Colocada = false;
    float sumaAciertos = 0;  // the run's hits, which the drop fields raise

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;
    void PreguntaRespondida(PosturaCorporalRespuesta& campoRespuesta, bool respondido);
    engine::Sequence CalificarFase1(std::string texto, float delay);
    engine::Sequence CalificarFase2(std::string texto1, std::string texto2, float delay);
    engine::Sequence CalificarFase3(int fase, std::string texto1, std::string texto2, std::string texto3, float delay);
    void Salir();

    // The objects of page `pagina`; null out of range.
    const ObjetosIteracion* objetosDe(int pagina) const;

private:
    void mostrar(DatosPreguntas& d, const ObjetosIteracion& o);
    void areasDePagina(int pagina, bool on);
    int paginaConAreas_ = -1;
    engine::Sequence calificar(int pagina, std::vector<std::string> esperadas, float delay);
    bool terminando_ = false;
};

}  // namespace ondrel
