# Gathers the lines the bench programs print over several runs into
# Markdown rows, one per measure, in the order first seen. A line of five
# tab-separated fields is a comparison:
#   measure, Tessaly's side, its value, the other side, its value
# and gives the range of each value and of their ratio over the runs; a
# line of three is one figure alone: measure, what it is, its value.
# Other lines, notes, follow the rows after an empty line, indented, each
# once. Variables:
#   unit      the values' unit ("ns", "ms", "/s")
#   digits    decimals of the values (default 1)
#   results   a file to which each row is added as tab-separated fields,
#             measure, sides, value ranges and ratio range, for the targets
BEGIN { FS = "\t"; if (digits == "") digits = 1 }

function shown(value, decimals,    text, sign, point, whole, grouped) {
    text = sprintf("%." decimals "f", value)
    sign = ""
    if (text ~ /^-/) { sign = "-"; text = substr(text, 2) }
    point = index(text, ".")
    whole = point ? substr(text, 1, point - 1) : text
    grouped = ""
    while (length(whole) > 3) {
        grouped = "," substr(whole, length(whole) - 2) grouped
        whole = substr(whole, 1, length(whole) - 3)
    }
    return sign whole grouped (point ? substr(text, point) : "")
}

function range(lo, hi, decimals) {
    return shown(lo, decimals) (shown(lo, decimals) == shown(hi, decimals) ? "" : " to " shown(hi, decimals))
}

function note(key, slot, value) {
    if (!((key, slot, "lo") in bound) || value < bound[key, slot, "lo"]) bound[key, slot, "lo"] = value
    if (!((key, slot, "hi") in bound) || value > bound[key, slot, "hi"]) bound[key, slot, "hi"] = value
}

NF == 5 || NF == 3 {
    key = NF == 5 ? $1 SUBSEP $2 SUBSEP $4 : $1 SUBSEP $2 SUBSEP ""
    if (!(key in n)) order[++count] = key
    n[key]++
    note(key, "a", $3 + 0)
    if (NF == 5) {
        note(key, "b", $5 + 0)
        note(key, "r", ($3 + 0) / ($5 + 0))
    }
    next
}
NF > 0 && !($0 in passed) { passed[$0] = 1; notes[++noted] = $0 }

END {
    for (i = 1; i <= count; i++) {
        key = order[i]
        split(key, part, SUBSEP)
        ours = part[2] " " range(bound[key, "a", "lo"], bound[key, "a", "hi"], digits) " " unit
        if (part[3] == "") {
            printf "| %s | %s | | | %d |\n", part[1], ours, n[key]
            if (results != "")
                printf "%s\t%s\t\t%s\t%s\t\t\t\t\n", part[1], part[2], bound[key, "a", "lo"], bound[key, "a", "hi"] >> results
            continue
        }
        theirs = part[3] " " range(bound[key, "b", "lo"], bound[key, "b", "hi"], digits) " " unit
        printf "| %s | %s | %s | %s | %d |\n", part[1], ours, theirs, range(bound[key, "r", "lo"], bound[key, "r", "hi"], 2), n[key]
        if (results != "")
            printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", part[1], part[2], part[3],
                   bound[key, "a", "lo"], bound[key, "a", "hi"], bound[key, "b", "lo"], bound[key, "b", "hi"],
                   bound[key, "r", "lo"], bound[key, "r", "hi"] >> results
    }
    if (noted) print ""
    for (i = 1; i <= noted; i++) print "    " notes[i]
}
