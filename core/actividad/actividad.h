#pragma once
// What an activity screen uses, in one namespace: the frame every activity
// shares (pantalla_actividad.h, raiz_actividad.h, areas.h) and, under
// actividad:: too, every widget the activities use: the kit's and the menu
// helpers' names, the paged scroll view and its page index, the buttons, the
// dialogs and the hit-testing helpers. This header is the activities' one
// door to core/widgets/; app/layering_test.cpp keeps them from opening
// another. The app's own screens use the widgets' own names (kit::label,
// menu::playFeedback, Velmar::PagedScrollRect).
#include "core/actividad/areas.h"
#include "core/actividad/pantalla_actividad.h"
#include "core/actividad/raiz_actividad.h"
#include "core/widgets/ajustar_texto.h"
#include "core/widgets/area_horizontal.h"
#include "core/widgets/bocina.h"
#include "core/widgets/bocina_boton_script.h"
#include "core/widgets/boton.h"
#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/boton_flecha3.h"
#include "core/widgets/boton_flecha3_script.h"
#include "core/widgets/contador_caracteres.h"
#include "core/widgets/deslizar_scroll.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/evento_boton_script.h"
#include "core/widgets/flecha.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/narrador_figuras.h"
#include "core/widgets/paged_enums.h"
#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/regex_character_validation_script.h"
#include "core/widgets/tarjeta_imagen.h"
#include "core/widgets/tira_paginas.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/una_pagina_por_toque.h"
#include "core/widgets/widget_helpers.h"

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

using menu::kEsperaSalida;
using menu::moveOnto;
using menu::playFeedback;
using menu::sonidoDeRetroalimentacion;

// The paged scroll view and its page index.
using Velmar::IndexTableManager;
using Velmar::LayoutMode;
using Velmar::PagedScrollRect;
using Velmar::SnapMode;

// The buttons, the dialogs and the helpers of ondrel:: itself, which an
// activity may also write bare.
using ondrel::AjustarTexto;
using ondrel::backButton;
using ondrel::BocinaBotonScript;
using ondrel::Boton;
using ondrel::botonFlecha2Script;
using ondrel::botonFlecha3;
using ondrel::BotonFlecha3Script;
using ondrel::deslizarScroll;
using ondrel::EventoBotonScript;
using ondrel::leaveActivityDialog;
using ondrel::leaveIntroDialog;
using ondrel::ownImageHitTestable;
using ondrel::RegexCharacterValidationScript;
using ondrel::saveDialog;
using ondrel::setHitTestable;
using ondrel::yesNoDialog;

}  // namespace ondrel::actividad
