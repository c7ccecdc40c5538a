#pragma once
// The eight phase panels of the character builder: the receiving end of
// the builder's transitions. Their animation events type the entered
// panel's prompt, clear the left one's and show or hide the panel's
// buttons. Starting a prompt stops the typing of all eight panels, so one
// phase prompt types at a time.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace ondrel {

class CrearPersonajeFaseScript : public engine::Component {
public:
    engine::Handle<engine::Text> texto;  // the prompt label
    // The other panels (the member's own stays empty).
    engine::Handle<engine::Object> fase1, fase2, fase3, fase4, fase5, fase6, fase7, fase8;
    engine::Handle<engine::Object> botones;  // the member's button object

    int numero() const { return numero_; }
    const std::string& prompt() const { return prompt_; }

    void EscribirTexto();
    void BorrarTexto();
    virtual void MostrarBotones();
    void OcultarBotones();
    void DetenerSubrutinas();

    void namedHandlers(Handlers& h) override;

protected:
    CrearPersonajeFaseScript(int numero, std::string prompt, std::string mostrar, std::string ocultar);

private:
    std::array<engine::Handle<engine::Object>, 8> todas() const;
    int numero_;
    std::string prompt_, mostrar_, ocultar_;
};

class CrearPersonajeFase1Script : public CrearPersonajeFaseScript {
public:
    CrearPersonajeFase1Script() : CrearPersonajeFaseScript(1, "Yo soy:", "Reaparecer", "Desaparecer") {}
};

class CrearPersonajeFase2Script : public CrearPersonajeFaseScript {
public:
    engine::Handle<engine::InputField> nombreInput;
    CrearPersonajeFase2Script() : CrearPersonajeFaseScript(2, "Mi nombre es:", "Aparecer", "Desaparecer") {}
    // The name input's change: offers continue once something is typed;
    // hides it again when emptied, unless the panel is just showing.
    void ActualizarBotonContinuar();
};

class CrearPersonajeFase3Script : public CrearPersonajeFaseScript {
public:
    CrearPersonajeFase3Script() : CrearPersonajeFaseScript(3, "Mi altura es:", "Aparecer", "Desaparecer") {}
};

// Phases 4 to 7: a row of ten swatches; continue advances with the first
// selected one.
class CrearPersonajeFaseColorScript : public CrearPersonajeFaseScript {
public:
    engine::Handle<engine::Object> fila;  // the swatch row, its children in display order
    static constexpr size_t kSwatches = 10;
    std::vector<engine::Handle<engine::Object>> btn;  // the row's children 0..9, looked up at start

    void start() override;
    // Continue comes up only with a swatch selected.
    void MostrarBotones() override;
    void Continuar();

protected:
    CrearPersonajeFaseColorScript(int numero, std::string prompt)
        : CrearPersonajeFaseScript(numero, std::move(prompt), "Aparecer", "Desaparecer") {}
};

class CrearPersonajeFase4Script : public CrearPersonajeFaseColorScript {
public:
    CrearPersonajeFase4Script() : CrearPersonajeFaseColorScript(4, "Mi pelo es de color:") {}
};

class CrearPersonajeFase5Script : public CrearPersonajeFaseColorScript {
public:
    CrearPersonajeFase5Script() : CrearPersonajeFaseColorScript(5, "Mi piel es de color:") {}
};

class CrearPersonajeFase6Script : public CrearPersonajeFaseColorScript {
public:
    CrearPersonajeFase6Script() : CrearPersonajeFaseColorScript(6, "Mis ojos son de color:") {}
};

class CrearPersonajeFase7Script : public CrearPersonajeFaseColorScript {
public:
    CrearPersonajeFase7Script() : CrearPersonajeFaseColorScript(7, "Mi color favorito es:") {}
};

class CrearPersonajeFase8Script : public CrearPersonajeFaseScript {
public:
    CrearPersonajeFase8Script() : CrearPersonajeFaseScript(8, "¿Finalizar actividad?", "Reaparecer", "Desaparecer") {}
};

}  // namespace ondrel
