# With ORCHARD_PGO the shipped code is optimised along a profile of the
# simulator playing the shipped levels: an instrumented copy of `orchard` is
# built beside the real build and plays them first. Code the games never run
# (the window) keeps its usual optimisation.
if(NOT ORCHARD_PGO)
  function(orchard_use_profile target)
  endfunction()
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "ORCHARD_PGO needs GCC; configure with -DORCHARD_PGO=OFF")
endif()

include(ExternalProject)
set(ORCHARD_PROFILE_DIR ${CMAKE_BINARY_DIR}/profile)
set(trainer_dir ${CMAKE_BINARY_DIR}/profile-trainer)
set(trainer ${trainer_dir}/src/orchard)
# Profiles are named after the objects' paths below each build's own folder,
# so that the two builds' objects find each other's.
ExternalProject_Add(orchard_trainer
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${trainer_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DORCHARD_PGO=OFF -DORCHARD_TESTS=OFF -DORCHARD_BENCH=OFF
             -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
             "-DCMAKE_CXX_FLAGS=-fprofile-generate -fprofile-update=single -fprofile-dir=${ORCHARD_PROFILE_DIR} -fprofile-prefix-path=${trainer_dir}"
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${trainer_dir} --target orchard
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${trainer}
  INSTALL_COMMAND "")

set(profile_stamp ${CMAKE_BINARY_DIR}/profile.stamp)
add_custom_command(OUTPUT ${profile_stamp}
  COMMAND ${CMAKE_COMMAND} -DTRAINER=${trainer} -DPROFILE_DIR=${ORCHARD_PROFILE_DIR}
          -DLEVEL_DIR=${PROJECT_SOURCE_DIR}/assets/levels -DSTAMP=${profile_stamp}
          -P ${CMAKE_CURRENT_LIST_DIR}/profile_train.cmake
  DEPENDS ${trainer} ${CMAKE_CURRENT_LIST_DIR}/profile_train.cmake
  COMMENT "Playing the shipped levels for the optimiser's profile"
  VERBATIM)
add_custom_target(orchard_profile DEPENDS ${profile_stamp})
add_dependencies(orchard_profile orchard_trainer)

function(orchard_use_profile target)
  target_compile_options(${target} PRIVATE -fprofile-use -fprofile-partial-training
    -fprofile-dir=${ORCHARD_PROFILE_DIR} -fprofile-prefix-path=${CMAKE_BINARY_DIR} -Wno-missing-profile)
  add_dependencies(${target} orchard_profile)
endfunction()
