#pragma once
// What an activity screen uses, in one namespace: the frame every activity
// shares (pantalla_actividad.h, raiz_actividad.h, areas.h) and, under
// actividad:: too, the names of the widget kit and the menu helpers that the
// activities use, so a screen reaches everything it plays with through
// actividad::. The kit's own names (kit::label, menu::playFeedback) stay
// valid; a new screen may write either.
#include "core/actividad/areas.h"
#include "core/actividad/pantalla_actividad.h"
#include "core/actividad/raiz_actividad.h"
#include "core/widgets/area_horizontal.h"
#include "core/widgets/bocina.h"
#include "core/widgets/contador_caracteres.h"
#include "core/widgets/flecha.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/narrador_figuras.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/tarjeta_imagen.h"
#include "core/widgets/tira_paginas.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/una_pagina_por_toque.h"

namespace ondrel::actividad {

namespace color = kit::color;

using kit::AreaHorizontal;
using kit::areaHorizontal;
using kit::arrow;
using kit::arrowState;
using kit::audioSource;
using kit::bocina;
using kit::Box;
using kit::ButtonStyle;
using kit::contentText;
using kit::dibujoDe;
using kit::EstiloBocina;
using kit::fader;
using kit::fill;
using kit::forma;
using kit::heading;
using kit::image;
using kit::inState;
using kit::intercambiarLugares;
using kit::kAnchoContador;
using kit::kFontBoton;
using kit::kFontCuerpo;
using kit::kFontPequena;
using kit::kFontTitulo;
using kit::label;
using kit::LabelStyle;
using kit::limiteVisible;
using kit::loadContent;
using kit::marcaCorrecto;
using kit::PagedView;
using kit::pagedView;
using kit::PagedViewOptions;
using kit::panel;
using kit::pintarBorde;
using kit::place;
using kit::playState;
using kit::posicionesDePaginas;
using kit::posicionesValidas;
using kit::screenCanvas;
using kit::slider;
using kit::SliderParts;
using kit::tarjetaImagen;
using kit::textButton;
using kit::textoSobre;
using kit::tiraPaginas;
using kit::titulo;
using kit::topBand;
using kit::unaPaginaPorToque;
using kit::vaiven;
using kit::volumenRetroalimentacion;
using kit::volumenVoces;

using menu::moveOnto;
using menu::playFeedback;
using menu::sonidoDeRetroalimentacion;

}  // namespace ondrel::actividad
