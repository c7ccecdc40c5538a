#pragma once
// What the diary stores: the four emotions, the options of their three
// questions (stored texts, each ending in "~"), the answer-list form and the
// recommendation entries that belong to each emotion.
#include <string>
#include <string_view>
#include <vector>

namespace ondrel::diario {

// In the order the diary page tests them.
enum Emocion { Alegre = 0, Triste = 1, Enojado = 2, Miedoso = 3 };
inline constexpr int kEmociones = 4;
inline constexpr int kPreguntas = 3;
// The letters an "otro" answer takes.
inline constexpr int kLimiteOtro = 60;
inline constexpr int kCaras = 4;

// "Alegre", "Triste", "Enojado", "Miedoso"; empty out of range.
std::string_view palabra(int emocion);
// The emotion of a stored word; -1 for any other text.
int emocionDePalabra(std::string_view palabra);
// "BotonAlegre" ...
std::string nombreBoton(int emocion);
// The face "Button<k><letter>", k 1..4: "Button3T".
std::string nombreCara(int emocion, int numero);
// The emotion of a button name; -1 for any other name.
int emocionDeBoton(std::string_view nombre);

// The stored texts of the options of one question (0..2), "otro" not included.
const std::vector<std::string_view>& opciones(int emocion, int pregunta);
// The index after the last option: its tick is ignored, it stands for the free answer.
int ranuraOtro(int emocion, int pregunta);
// The answer-list form: every ticked option in order, then the free answer
// with its trailing white space removed.
std::string respuesta(int emocion, int pregunta, const std::vector<bool>& marcadas, const std::string& otro);
// The answer lines of a stored answer: split at "~", empty pieces dropped.
std::vector<std::string> lineas(std::string_view respuesta);

// What the child reads for a stored option text (with or without its "~"):
// spelt right and in the child's gender ("Tensión", "Que estoy fastidiada"
// to a girl). The stored texts themselves never change; any other text
// (a free answer) comes back as it is, without a trailing "~".
std::string etiquetaOpcion(std::string_view guardado, bool mujer);
// The lines of a stored answer as the child reads them: each option's label,
// and the free answer (the piece with no "~" after it) exactly as typed.
std::vector<std::string> lineasMostradas(std::string_view respuesta, bool mujer);
// The emotion's stored word as the child reads it: "Enojada" and "Miedosa" to a girl.
std::string etiquetaEmocion(std::string_view palabra, bool mujer);

// The recommendation entries of an emotion: first, first + 1, ...
struct Recomendaciones {
    int primera;
    int cantidad;
};
Recomendaciones recomendaciones(int emocion);
inline constexpr int kRecomendaciones = 11;

}  // namespace ondrel::diario
