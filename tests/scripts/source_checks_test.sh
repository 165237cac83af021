#!/bin/sh
# The source checks find what they are for and only that: a function of 61
# lines among braces in literals, comments and tables that must not count,
# another toolkit's words beside the same words in their text sense, and
# names in another codebase's style beside the same letters in literals.
# Usage: source_checks_test.sh TOP
set -eu
top=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# A function of `n` lines from its signature to its closing brace.
function_of() {
    name=$1 n=$2
    echo "int $name(int a) {"
    i=2
    while [ "$i" -lt "$n" ]; do
        echo "    a += $i;"
        i=$((i + 1))
    done
    echo "}"
}

expect() {  # expect STATUS WHAT COMMAND...: the command's status, and WHAT in its output ('' for none)
    status=$1 what=$2
    shift 2
    set +e
    out=$("$@" 2>&1)
    got=$?
    set -e
    if [ "$got" -ne "$status" ]; then
        echo "FAIL: $* exited $got, not $status:"; echo "$out"; exit 1
    fi
    if [ -n "$what" ] && ! printf '%s\n' "$out" | grep -qF -- "$what"; then
        echo "FAIL: $* did not say '$what':"; echo "$out"; exit 1
    fi
}

{
    echo 'namespace outer {'
    echo 'const char* Text = "{ not a brace"; const char Brace = '"'{'"';'
    echo 'const char* Raw = R"x(} { {)x"; // a comment with a {'
    echo '/* and { another */'
    echo 'constexpr int Table[] = {'
    i=0; while [ $i -lt 80 ]; do echo "    $i,"; i=$((i + 1)); done
    echo '};'
    echo 'enum Code : int {'
    i=0; while [ $i -lt 80 ]; do echo "    Code_$i,"; i=$((i + 1)); done
    echo '};'
    function_of Sixty 60
    echo 'struct Holder {'
    echo '    Holder() : run([this] { a = 1; }), a(0) {'
    i=0; while [ $i -lt 30 ]; do echo "        a += $i;"; i=$((i + 1)); done
    echo '    }'
    echo '    int a;'
    echo '    void (*run)();'
    echo '};'
    echo 'INSTANTIATE_TEST_SUITE_P(Table, Move, ::testing::Values('
    i=0; while [ $i -lt 70 ]; do echo "    Case{$i},"; i=$((i + 1)); done
    echo '    Case{70}), [](const auto& info) { return info.param.name; });'
    echo '}  // namespace outer'
} >"$dir/fine.cpp"
expect 0 "every function checked is at most 60 lines" python3 "$top/scripts/check-function-length" "$dir/fine.cpp"

{
    echo 'namespace outer {'
    echo 'class Long {'
    echo '  public:'
    function_of Member 61 | sed 's/^/    /'
    echo '};'
    echo '}'
} >"$dir/member.cpp"
expect 1 "member.cpp:4: Member is 61 lines" \
    python3 "$top/scripts/check-function-length" "$dir/member.cpp"

{
    echo 'Long::Long(int a)'
    echo '    : b(a) {'
    i=0; while [ $i -lt 60 ]; do echo "    b += $i;"; i=$((i + 1)); done
    echo '}'
} >"$dir/constructor.cpp"
expect 1 "constructor.cpp:1: Long::Long is 63 lines" \
    python3 "$top/scripts/check-function-length" "$dir/constructor.cpp"

cat >"$dir/own_words.cpp" <<'END'
// The standard text form of a level; Russian counts take three forms.
// Each colour component divided by alpha.
void Title_clicked();
const char* Shown = "the form's canvas";  // words in a literal are the program's
END
expect 0 "none" python3 "$top/scripts/check-toolkit-words" "$dir/own_words.cpp"

for comment in "the main form" "its canvas defaults" "a windowed control" "Design-time components" \
    "as in VCL" "as Delphi does" "the OnClick handler" "a picture control" "the box's caption" \
    "a lowered bevel" "drawn from the image list" "its virtual-key code"; do
    echo "// $comment" >"$dir/other_words.cpp"
    expect 1 "other_words.cpp:1:" python3 "$top/scripts/check-toolkit-words" "$dir/other_words.cpp"
done
for name in Button_OnClick Bevel Image_list Set_enabled Caption_room Virtual_key; do
    echo "void $name();" >"$dir/other_name.cpp"
    expect 1 "\"$name\" in a name" python3 "$top/scripts/check-toolkit-words" "$dir/other_name.cpp"
done
cat >"$dir/own_names.cpp" <<'END'
constexpr int Most_levels = 4;  // kOther in a comment is no name
const char* Text = "kMillisecond and m_size in a literal";
void Run() { benchmark::RegisterBenchmark("x", nullptr)->Unit(benchmark::kMillisecond); }
END
expect 0 "none" python3 "$top/scripts/check-names" "$dir/own_names.cpp"
for name in kMost_levels kLevels m_size; do
    echo "int $name = 0;" >"$dir/other_style.cpp"
    expect 1 "other_style.cpp:1: \"$name\"" python3 "$top/scripts/check-names" "$dir/other_style.cpp"
done
echo "source checks: every case as expected"
