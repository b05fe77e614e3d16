# One place for the language level, warnings and Qt hygiene; every target links it.
add_library(cookbook_common INTERFACE)
# Headers are included by their folder: "store/table.h".
target_include_directories(cookbook_common INTERFACE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_features(cookbook_common INTERFACE cxx_std_20)
target_compile_options(cookbook_common INTERFACE
  -Wall -Wextra -pedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual)
# The test command builds with warnings as errors; everyday builds only show them.
option(COOKBOOK_WERROR "Treat compiler warnings as errors" OFF)
if(COOKBOOK_WERROR)
  target_compile_options(cookbook_common INTERFACE -Werror)
endif()
target_compile_definitions(cookbook_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_USE_QSTRINGBUILDER)
if(COOKBOOK_SANITIZE)
  target_compile_options(cookbook_common INTERFACE -fsanitize=${COOKBOOK_SANITIZE} -fno-omit-frame-pointer)
  target_link_options(cookbook_common INTERFACE -fsanitize=${COOKBOOK_SANITIZE})
endif()
