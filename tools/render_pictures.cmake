# Renders the pictures named in assets/pictures.json from the OpenMoji SVGs.
#
#   cmake -DMAP=assets/pictures.json -DOUT=build/assets/images -DCACHE=build/openmoji
#         -DNPM=npm -DRSVG=rsvg-convert -P tools/render_pictures.cmake
#
# The package is fetched once with `npm pack` into CACHE. Each name becomes
# OUT/<name>.png at its size (pixels at 1280x720; 240 unless the entry says)
# and OUT/<name>@2x.png at twice that. An optional "background" colour fills
# a disc behind the picture, an optional "ring" colour draws a ring round it.
# An entry with "parts" is composed: its own picture and each part, every
# one placed by "x", "y" and width "w" in the 72-unit square and mirrored by
# "flip" (see assets/pictures.md).
# A picture whose entry and files are unchanged since the last run is not
# rendered again.
cmake_minimum_required(VERSION 3.20)

set(VERSION 17.0.0)
set(DEFAULT_SIZE 240)
string(TIMESTAMP started "%s")

foreach(var MAP OUT CACHE NPM RSVG)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "render_pictures: ${var} is not set")
  endif()
endforeach()

set(PACKAGE ${CACHE}/openmoji-${VERSION})
set(SVG_DIR ${PACKAGE}/package/color/svg)
# Layers the package has no picture for, drawn by us: a layer's code
# "drawn/NAME" is assets/drawn/NAME.svg.
get_filename_component(DRAWN_DIR ${MAP} DIRECTORY)
set(DRAWN_DIR ${DRAWN_DIR}/drawn)

# What a failed command said, or why it did not run.
function(reason rc err out)
  string(STRIP "${err}" err)
  if(err STREQUAL "")
    set(err "${rc}")
  endif()
  set(${out} "${err}" PARENT_SCOPE)
endfunction()

# ---- fetch ----------------------------------------------------------------
if(NOT EXISTS ${PACKAGE}/unpacked)
  file(MAKE_DIRECTORY ${PACKAGE})
  execute_process(COMMAND ${NPM} pack openmoji@${VERSION} --silent --pack-destination ${PACKAGE}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${PACKAGE}/openmoji-${VERSION}.tgz)
    reason("${rc}" "${err}" err)
    message(FATAL_ERROR "Pictures: `npm pack openmoji@${VERSION}` failed: ${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf openmoji-${VERSION}.tgz package/color/svg
                          package/data/openmoji.json package/LICENSE.txt
                  WORKING_DIRECTORY ${PACKAGE} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Pictures: could not unpack openmoji-${VERSION}.tgz")
  endif()
  file(REMOVE ${PACKAGE}/openmoji-${VERSION}.tgz)
  file(TOUCH ${PACKAGE}/unpacked)
endif()

# ---- helpers --------------------------------------------------------------
function(hex_colour value out)
  if(value STREQUAL "")
    set(${out} "" PARENT_SCOPE)
  elseif(value MATCHES "^#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
    set(${out} ${value} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "Pictures: ${name}: \"${value}\" is not a colour like #FFA000")
  endif()
endfunction()

function(entry_field json key out)
  string(JSON value ERROR_VARIABLE err GET "${json}" ${key})
  if(err)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The picture with its disc and ring, as one SVG (the OpenMoji viewBox is
# 72 units square).
function(write_wrapped svg background ring file)
  file(READ ${svg} inner)
  set(shapes "")
  if(NOT background STREQUAL "")
    string(APPEND shapes "<circle cx=\"36\" cy=\"36\" r=\"34\" fill=\"${background}\"/>")
  endif()
  if(NOT ring STREQUAL "")
    string(APPEND shapes "<circle cx=\"36\" cy=\"36\" r=\"33\" fill=\"none\" stroke=\"${ring}\" stroke-width=\"4\"/>")
  endif()
  file(WRITE ${file} "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 72 72\">${shapes}"
                     "<g transform=\"translate(6 6) scale(0.8333)\">${inner}</g></svg>")
endfunction()

# One layer of a composed picture: the OpenMoji SVG as a nested viewport at
# x, y and width w in the 72-unit square (the whole square unless given),
# mirrored left to right when "flip" is true.
function(layer_svg json out)
  entry_field("${json}" code lcode)
  entry_field("${json}" x lx)
  entry_field("${json}" y ly)
  entry_field("${json}" w lsize)
  entry_field("${json}" flip lflip)
  foreach(v lx ly)
    if(${v} STREQUAL "")
      set(${v} 0)
    endif()
  endforeach()
  if(lsize STREQUAL "")
    set(lsize 72)
  endif()
  set(lsvg ${SVG_DIR}/${lcode}.svg)
  if(lcode MATCHES "^drawn/(.+)$")
    set(lsvg ${DRAWN_DIR}/${CMAKE_MATCH_1}.svg)
  endif()
  if(lcode STREQUAL "" OR NOT EXISTS ${lsvg})
    message(FATAL_ERROR "Pictures: ${name}: OpenMoji ${VERSION} has no picture \"${lcode}\"")
  endif()
  file(READ ${lsvg} inner)
  if(lflip STREQUAL "ON")
    set(inner "<g transform=\"matrix(-1 0 0 1 72 0)\">${inner}</g>")
  endif()
  set(${out} "<svg x=\"${lx}\" y=\"${ly}\" width=\"${lsize}\" height=\"${lsize}\" viewBox=\"0 0 72 72\">${inner}</svg>"
      PARENT_SCOPE)
endfunction()

# A picture of several: the entry's own picture, then each of "parts" over
# it, as one SVG.
function(write_composed entry file)
  layer_svg("${entry}" shapes)
  string(JSON n LENGTH "${entry}" parts)
  math(EXPR n_last "${n} - 1")
  foreach(j RANGE ${n_last})
    string(JSON part GET "${entry}" parts ${j})
    layer_svg("${part}" layer)
    string(APPEND shapes "${layer}")
  endforeach()
  file(WRITE ${file} "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 72 72\">${shapes}</svg>")
endfunction()

# ---- render ---------------------------------------------------------------
file(READ ${MAP} map)
string(JSON count ERROR_VARIABLE err LENGTH "${map}")
if(err)
  message(FATAL_ERROR "Pictures: ${MAP} is not a JSON object: ${err}")
endif()

set(manifest_file ${CACHE}/rendered-${VERSION}.txt)
set(previous "")
if(EXISTS ${manifest_file})
  file(STRINGS ${manifest_file} previous)
endif()
set(manifest "")
set(rendered 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name MEMBER "${map}" ${i})
  string(JSON entry GET "${map}" "${name}")
  entry_field("${entry}" code code)
  entry_field("${entry}" size size)
  entry_field("${entry}" background background)
  entry_field("${entry}" ring ring)
  if(code STREQUAL "" OR NOT name MATCHES "^[A-Za-z0-9_/-]+$")
    message(FATAL_ERROR "Pictures: ${MAP}: \"${name}\" needs a name of letters, digits, _ - / and a \"code\"")
  endif()
  if(size STREQUAL "")
    set(size ${DEFAULT_SIZE})
  elseif(NOT size MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "Pictures: ${name}: size \"${size}\" is not a whole number of pixels")
  endif()
  hex_colour("${background}" background)
  hex_colour("${ring}" ring)
  set(svg ${SVG_DIR}/${code}.svg)
  if(code MATCHES "^drawn/(.+)$")
    set(svg ${DRAWN_DIR}/${CMAKE_MATCH_1}.svg)
  endif()
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "Pictures: ${name}: OpenMoji ${VERSION} has no picture ${code}")
  endif()

  string(JSON parts_count ERROR_VARIABLE parts_err LENGTH "${entry}" parts)
  if(parts_err)
    set(parts_count 0)
  endif()
  set(line "${name} ${code} ${size} ${background} ${ring}")
  if(parts_count GREATER 0)
    # The layout and the drawn layers it uses: a changed drawing renders again.
    set(layout "${entry}")
    string(REGEX MATCHALL "\"drawn/[A-Za-z0-9_-]+\"" drawn "${entry}")
    foreach(d ${drawn})
      string(REGEX REPLACE "^\"drawn/(.+)\"$" "\\1" d "${d}")
      file(MD5 ${DRAWN_DIR}/${d}.svg sum)
      string(APPEND layout "${sum}")
    endforeach()
    string(MD5 layout "${layout}")
    string(APPEND line " ${layout}")
  endif()
  list(APPEND manifest "${line}")
  set(png ${OUT}/${name}.png)
  set(png2 ${OUT}/${name}@2x.png)
  list(FIND previous "${line}" known)
  if(NOT known EQUAL -1 AND EXISTS ${png} AND EXISTS ${png2})
    continue()
  endif()

  if(parts_count GREATER 0)
    string(MAKE_C_IDENTIFIER ${name} id)
    set(svg ${PACKAGE}/package/color/svg/composed-${id}.svg)
    write_composed("${entry}" ${svg})
  elseif(NOT background STREQUAL "" OR NOT ring STREQUAL "")
    string(MAKE_C_IDENTIFIER ${name} id)
    set(svg ${PACKAGE}/package/color/svg/wrapped-${id}.svg)  # beside the SVGs it embeds
    write_wrapped(${SVG_DIR}/${code}.svg "${background}" "${ring}" ${svg})
  endif()
  get_filename_component(dir ${png} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  math(EXPR size2 "${size} * 2")
  foreach(pair "${size};${png}" "${size2};${png2}")
    list(GET pair 0 px)
    list(GET pair 1 file)
    execute_process(COMMAND ${RSVG} -w ${px} -h ${px} -f png -o ${file} ${svg} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      reason("${rc}" "${err}" err)
      message(FATAL_ERROR "Pictures: ${name}: rsvg-convert failed: ${err}")
    endif()
  endforeach()
  math(EXPR rendered "${rendered} + 1")
endforeach()

list(JOIN manifest "\n" text)
file(WRITE ${manifest_file} "${text}\n")
string(TIMESTAMP finished "%s")
math(EXPR seconds "${finished} - ${started}")
message(STATUS "Pictures: ${rendered} of ${count} rendered in ${seconds} s")
