# Shared by the command-line scripts: a failure that ends the run with its reason, and a
# command run for its exit status with its output kept in out.txt and err.txt.
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_status() { # expected, then the command
    local want=$1; shift
    local got=0
    "$@" >out.txt 2>err.txt || got=$?
    [[ $got == "$want" ]] || fail "$* gave status $got, not $want; stderr: $(cat err.txt)"
}
