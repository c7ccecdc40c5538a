#pragma once
// Find the example: 11 pages of an expression, its meaning and two
// captioned pictures, either of which may stand left. One tap a page on the
// two-picture screen (core/actividad/scroll_control_dos_imagenes.h); the tap
// on the last page fades out at once, and 1 s later the hits go to
// "Resultados".
#include <string>
#include <vector>

#include "core/actividad/scroll_control_dos_imagenes.h"

namespace ondrel {

class ScrollControlEncuentraElEjemplo : public ScrollControlDosImagenes {
public:
    static constexpr int kPaginas = 11;
    static constexpr int kActividad = 0;
    static constexpr float kPuntosPorAcierto = 90.90909f;
    static const AjustesDosImagenes kAjustes;

    ScrollControlEncuentraElEjemplo() : ScrollControlDosImagenes(kAjustes) {}

    struct IteracionDatos {
        std::string opcion1, opcion2;            // picture names
        std::string textoOpcion1, textoOpcion2;  // their captions
        std::string expresion, significadoExpresion;
        int opcionCorrecta = 1;
    };
    struct IteracionObjetos {
        // The cards "Imagen1" and "Imagen2": a white image taking the tap,
        // the picture "Dibujo", the caption "Texto" and the border sprites.
        engine::Handle<engine::Object> boton1, boton2;
        engine::Handle<engine::Text> textoBoton1, textoBoton2;
        engine::Handle<engine::Text> textoExpresion, textoSignificadoExpresion;
    };

    std::vector<IteracionDatos> iteracionDatos;
    std::vector<IteracionObjetos> iteracionObjetos;
    int lavariablequeguardacuantasrespuestascorrectashaotenidoelusuarioenestaactividad = 0;

protected:
    size_t cuenta() const override { return iteracionDatos.size(); }
    int opcionCorrectaDe(size_t p) const override { return iteracionDatos[p].opcionCorrecta; }
    engine::Object* botonDe(size_t p, int n) const override { return botonDeLista(iteracionObjetos, p, n); }
    size_t paginasConObjetos() const override { return iteracionObjetos.size(); }
    void barajar() override;
    void mostrarPagina(size_t p) override;
    int& aciertos() override { return lavariablequeguardacuantasrespuestascorrectashaotenidoelusuarioenestaactividad; }
};

}  // namespace ondrel
