/*
 * Builds the screen of a two-image activity and fills in its controller's page positions, clips
 * and handles. The area and activity number come from c.ajustes(), so these must be set before the
 * call; the texts come from the content, with the frame's title as fallback.
 */
#include "core/actividad/pantalla_dos_imagenes.h"

#include "core/actividad/pantalla_actividad.h"
#include "core/actividad/scroll_control_dos_imagenes.h"
#include "core/widgets/area_horizontal.h"
#include "core/widgets/tarjeta_imagen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

void pantallaDosImagenes(engine::App& app, ScrollControlDosImagenes& c, const ContentFile& content,
                         const MarcoDosImagenes& m, int paginas,
                         const std::function<void(Object& pagina)>& llenarPagina) {
    c.posicionScroll = kit::posicionesDePaginas(paginas);
    kit::posicionesValidas(c.posicionScroll, paginas, m.escena);
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);

    actividad::Pantalla p = actividad::pantallaActividad(app, c.ajustes().area, c.ajustes().actividad,
                                                         kit::contentText(content, "titulo", m.titulo));
    p.textoFase.text = actividad::contador(0, paginas);
    c.numeroIteracion = Handle<engine::Text>(&p.textoFase);
    kit::AreaHorizontal area = kit::areaHorizontal(p.canvas, "Scroll", m.area, paginas);
    c.scroll = Handle<engine::ScrollRect>(&area.scroll);
    // At this point c.scroll is set but c.correcto and c.fader are not, so llenarPagina cannot use
    // those two from this call.
    for (Object* pg : area.paginas) llenarPagina(*pg);
    kit::label(p.canvas, "Instruccion", kit::contentText(content, "instruccion", ""), m.instruccion,
               m.estiloInstruccion);
    c.correcto = Handle<Object>(&kit::marcaCorrecto(p.canvas, m.marca, m.spriteMarca));
    // The fader is created after everything else on the screen; add new pieces above this line.
    c.fader = Handle<Object>(&kit::fader(app));
}

}  // namespace ondrel
