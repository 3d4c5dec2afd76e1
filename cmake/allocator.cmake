# A game makes and frees small objects all the time (pieces' moves, delayed
# calls): tcmalloc's per-thread caches serve them in fewer instructions and
# cache misses than the C library's heap, and keep the simulator's threads
# apart. The sanitizers (and the fuzzers') bring their own allocator.
if(ORCHARD_TCMALLOC AND NOT ORCHARD_SANITIZE AND NOT ORCHARD_FUZZ)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TCMALLOC REQUIRED IMPORTED_TARGET libtcmalloc_minimal)
endif()

function(orchard_use_allocator target)
  if(TARGET PkgConfig::TCMALLOC)
    target_link_libraries(${target} PRIVATE PkgConfig::TCMALLOC)
    target_compile_definitions(${target} PRIVATE ORCHARD_TCMALLOC)
  endif()
endfunction()
