#!/bin/sh
# moc_without_includes.sh MOC [ARGUMENTS...]: runs Qt's meta-object compiler MOC without the include paths
# (-I<dir>, -I <dir>) it is given. With them, moc reads every header its input includes, Qt's own too: half a
# second and more for each header, where the header alone takes a hundredth. What moc generates comes from
# the header's own declarations (Q_OBJECT, signals, slots, Q_PROPERTY, Q_ENUM) and the compiler's predefined
# macros, which it still gets (--include moc_predefs.h, -D); a macro of the project's own that expands to
# one of those would need its header read, and the project has none.
moc=$1
shift
skip=0
for argument do
    shift
    if [ $skip = 1 ]; then
        skip=0
        continue
    fi
    case $argument in
    -I) skip=1 ;;
    -I*) ;;
    *) set -- "$@" "$argument" ;;
    esac
done
exec "$moc" "$@"
