# Checks of the sources themselves, as build targets:
#   format        rewrites every C++ file with the committed .clang-format
#   format-check  fails on any file that format would change
#   tidy          runs clang-tidy with the committed .clang-tidy over every file of the build
set(checked_folders text store exchange artwork shell print browser search addrecipe reference yastovnik myrecipes favourites tools tests bench)
set(checked_globs)
foreach(folder ${checked_folders})
  list(APPEND checked_globs ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE checked_files CONFIGURE_DEPENDS ${checked_globs})

find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
if(CLANG_FORMAT)
  add_custom_target(format
    COMMAND ${CLANG_FORMAT} -i ${checked_files}
    COMMENT "Formatting the sources")
  add_custom_target(format-check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${checked_files}
    COMMENT "Checking the sources' format")
endif()
