#pragma once
// The general results: the diary's entries per emotion as a chart with
// each emotion's count and share, and one table per area with the average
// best score, the activities done and perfect, the stars, three
// achievement bars and a star coloured by how many bars are full. Only reads.
#include <array>
#include <string>

#include "charts/chart.h"
#include "charts/series_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {

class Calificacion_DataService;
class Diario_DataService;

// What one area's table shows.
struct TablaArea {
    std::string promedio, realizadas, terminadas, estrellas;  // "300/1000", "3/5", "1/5", "1/25"
    std::string meta;                                         // the stars against bar 2's goal: "1/10 ★"
    std::array<int, 3> barras{};                              // before the sliders clamp them
};
// Computes an area's table; 0..4, anything else gives an empty table.
TablaArea calcularTablaArea(int apartado, Calificacion_DataService& scores);

// The star and outline colours for a number of full bars (0..3).
struct ColoresEstrella {
    engine::Color estrella, contorno;
};
ColoresEstrella coloresEstrella(int barrasLlenas);

class ResultadosGeneralesScript : public engine::Component {
public:
    // One area's fields: labels, bars with their value labels, star and outline.
    struct Area {
        int apartado = 0;
        engine::Handle<engine::Text> puntajeMaximoPromedio, totalActividadesRealizadas, totalActividadesTerminadas,
            estrellasObtenidas;
        engine::Handle<engine::Text> metaEstrellas;  // the figure bar 2 is the share of
        std::array<engine::Handle<engine::Slider>, 3> barraLogro;
        std::array<engine::Handle<engine::Text>, 3> logroValor;
        engine::Handle<engine::Image> estrella, estrellaContorno;
    };

    engine::Handle<engine::Text> textoAlegria, textoEnojo, textoMiedo, textoTristeza;
    engine::Handle<engine::Object> textoAdvertencia;
    engine::Handle<charts::Chart> grafica;
    engine::Handle<charts::SeriesData> graficaData;
    // Filled in this order: self-esteem, communication, social skills, literal language, recognition.
    std::array<Area, 5> areas;

    void start() override;
    void LlenarGrafica(Diario_DataService& diario);
    void LlenarTabla(Area& area, Calificacion_DataService& scores);
};

}  // namespace ondrel
