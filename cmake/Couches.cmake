# The layers, lowest first: a folder includes and links only itself and the folders listed
# before it. A file belongs to the longest folder of this list that holds it.
set(QV_COUCHES
    platform platform/fenetres platform/graphiques platform/grille platform/navigateur platform/texteriche platform/lettre
    core core/modele core/services core/formules core/fenetres core/cabinet
    controls controls/navigateur
    engine engine/dialogues engine/filtres
    grid grid/liaison
    recordform documents charts web plans exchange business backup
    app tools)

# The layer of a path relative to the source folder; -1 for one outside every layer.
function(qv_rang_couche chemin sortie)
  set(rang -1)
  set(longueur 0)
  set(i 0)
  foreach(couche IN LISTS QV_COUCHES)
    string(LENGTH "${couche}/" n)
    string(SUBSTRING "${chemin}" 0 ${n} debut)
    if(debut STREQUAL "${couche}/" AND n GREATER longueur)
      set(rang ${i})
      set(longueur ${n})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${sortie} ${rang} PARENT_SCOPE)
endfunction()
