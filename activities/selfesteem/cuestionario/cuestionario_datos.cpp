// The three picture questionnaires: their summary lines and keys, as the
// profile sheet reads the keys.
#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"

namespace ondrel {

// The object is built on the first call and lives until the program ends, so the pointer that
// CuestionarioScroll keeps to it stays valid.
const Cuestionario& Cuestionario::meGusta() {
    // The position in the list is part of the data: entry k belongs to the object named "Imagen"
    // followed by k, and the summary writes the chosen entries in this order. Moving an entry
    // means renaming the scene's pictures too. The fields after the list go by position: prefix,
    // text key, pages, activity number, pause and faseCadaPaso. With the last one false,
    // fixedUpdate() does nothing and the page display depends on a call of ActualizarFase() when
    // the strip changes.
    static const Cuestionario d{{{"Hablar de mi tema favorito", "HablarDeTemaFavorito"},
                                 {"Hacer dibujos", "HacerDibujos"},
                                 {"Comer mucho", "ComerMucho"},
                                 {"Correr", "Correr"},
                                 {"Hacer ejercicio", "HacerEjercicio"},
                                 {"Leer", "Leer"},
                                 {"Caminar", "Caminar"}},
                                "Tema favorito: ",
                                "TemaFavorito",
                                8,
                                4,
                                {16, 1},
                                false};
    return d;
}

// Eight pictures and 9 pages; in all three questionnaires the page count is the number of pictures
// plus one. Adding a picture means raising it as well.
const Cuestionario& Cuestionario::meResultaDificil() {
    // Keys are not derived from the lines: "Seguir reglas en la escuela" is stored as
    // "SeguirLasReglas". A line can be reworded freely, but a changed key no longer matches
    // answers stored under the old one. The closing true makes ActualizarFase() run at each fixed
    // step.
    static const Cuestionario d{{{"Escribir", "Escribir"},
                                 {"Mirar a los ojos", "MirarALosOjos"},
                                 {"Entender lo que otros dicen", "EntenderLoQueOtrosDicen"},
                                 {"Seguir reglas en la escuela", "SeguirLasReglas"},
                                 {"Jugar en equipo", "JugarEnEquipo"},
                                 {"Hacer amigos", "HacerAmigos"},
                                 {"Hacer deportes", "HacerDeportes"},
                                 {"Comprender y entender chistes", "ComprenderChistes"}},
                                "",
                                "OtraDificultad",
                                9,
                                3,
                                {5, 0},
                                true};
    return d;
}

// The longest list, 19 pictures on 20 pages. "Imagen18" is the last one and stores
// "JugarDeportes"; the summary needs up to 20 lines, the typed text included.
const Cuestionario& Cuestionario::habilidades() {
    static const Cuestionario d{{{"Leer libros", "LeerLibros"},
                                 {"Pintar arte", "PintarArte"},
                                 {"Dibujar", "Dibujar"},
                                 {"Tocar un instrumento musical", "TocarUnIntrumento"},
                                 {"Recordar datos", "RecordarDatos"},
                                 {"Ser ordenado", "SerOrdenado"},
                                 {"Hacer mecánica", "HacerMecanica"},
                                 {"Resolver problemas matemáticos", "ResolverProblemasMatematicos"},
                                 {"Actuar", "Actuar"},
                                 {"Relatar historias", "RelatarHistorias"},
                                 {"Computación", "Computacion"},
                                 {"Construir con legos", "ConstruirConLegos"},
                                 {"Escribir cuentos", "EscribirCuentos"},
                                 {"Ordenar información", "OrdenarInformacion"},
                                 {"Observar a los animales o naturaleza", "ObservarAnimales"},
                                 {"Ayudar en las labores de la casa", "AyudarEnCasa"},
                                 {"Crear historietas", "CrearHistorietas"},
                                 {"Armar rompecabezas", "ArmarRompecabezas"},
                                 {"Jugar deportes", "JugarDeportes"}},
                                "",
                                "OtraHabilidad",
                                20,
                                1,
                                {16, 1},
                                true};
    return d;
}

}  // namespace ondrel
