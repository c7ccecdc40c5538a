#pragma once
// Eye contact: 10 pages of two drawn pictures of two children talking; the
// child taps the one where they look each other in the eye. One tap a page
// on the two-picture screen (core/actividad/scroll_control_dos_imagenes.h),
// every accepted press clicks; 2 s after the tenth tap the screen fades
// out, and 1 s later hits x 100 go to "Resultados".
#include <string>
#include <vector>

#include "core/actividad/scroll_control_dos_imagenes.h"

namespace ondrel {

class ScrollControlContactoVisual : public ScrollControlDosImagenes {
public:
    static constexpr int kPaginas = 10;
    static constexpr int kActividad = 0;
    static const AjustesDosImagenes kAjustes;

    ScrollControlContactoVisual() : ScrollControlDosImagenes(kAjustes) {}

    struct IteracionDatos {
        std::string opcion1, opcion2;  // picture names
        int opcionCorrecta = 1;        // 1 when opcion1 is right, 2 when opcion2 is
    };
    struct IteracionObjetos {
        // The cards "Imagen1" and "Imagen2": the picture "Dibujo" and the
        // border sprites as direct children.
        engine::Handle<engine::Object> boton1, boton2;
    };

    std::vector<IteracionDatos> iteracionDatos;
    std::vector<IteracionObjetos> iteracionObjetos;
    int sumaAciertos = 0;

protected:
    size_t cuenta() const override { return iteracionDatos.size(); }
    int opcionCorrectaDe(size_t p) const override { return iteracionDatos[p].opcionCorrecta; }
    engine::Object* botonDe(size_t p, int n) const override { return botonDeLista(iteracionObjetos, p, n); }
    size_t paginasConObjetos() const override { return iteracionObjetos.size(); }
    void barajar() override;
    void mostrarPagina(size_t p) override;
    int& aciertos() override { return sumaAciertos; }
};

}  // namespace ondrel
