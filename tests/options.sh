# shellcheck shell=bash
# The session scripts' options: "--name VALUE" pairs, each read into the
# shell variable of that name (a dash in the name becomes an underscore),
# for the names given before "--". Anything else calls the script's usage.
#   take_options server program shots -- "$@"
take_options() {
    local names=" " name
    while [ "$1" != "--" ]; do names+="$1 "; shift; done
    shift
    while [ $# -gt 0 ]; do
        name=${1#--}
        name=${name//-/_}
        case "$1" in --*) ;; *) usage ;; esac
        [[ $names == *" $name "* ]] && [ $# -ge 2 ] || usage
        printf -v "$name" '%s' "$2"
        shift 2
    done
}
