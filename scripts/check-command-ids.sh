#!/usr/bin/env bash
# Fails when a command id is written as a number where a request is built or sent, a decoder is
# registered or a server payload is made: those ids come from the protocol lists (ProtocolIn,
# ProtocolOut), so that each id is written once, under its name.
#
#   scripts/check-command-ids.sh [DIR...]     (default: src app realm, from the repository root)
#
# Looked at is the command-id argument, the first, of Opcode, Register, SendRequest, Send,
# Request, send_, ByteArray's constructor and Create, a ByteArray variable's initialiser, a wire
# record's Outgoing and Encoded, the realm's Payload, Placed, ScriptRawReply and ReceivedWithId,
# and what a CommandIdOf is compared with: there a number, or a constant set to a number, repeats
# a command id. A number elsewhere (a length, a count, a field value) is not a command id.
# Comments and string literals are skipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$#" -eq 0 ]; then
    cd "$root"
    set -- src app realm
fi

find "$@" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print0 | sort -z |
    perl -0 -e '
        my $callee = qr/(?:\bOpcode|\bRegister|\bSendRequest|\bSend|\bRequest|\bsend_|\bByteArray(?:::Create)?|\bByteArray\s+\w+|\bPayload|\bPlaced|\bScriptRawReply|\bReceivedWithId|\bOutgoing|\bEncoded)/;
        # A literal as the whole first argument, possibly cast or braced into an integer type.
        my $cast = qr/(?:static_cast<[^<>()]*>\s*\(\s*|(?:std::)?u?int(?:8|16|32|64)_t\s*[({]\s*|int\s*\(\s*)?/;
        my $number = qr/(?:0[xX][0-9A-Fa-f]+|\d+)[uUlL]*(?![\w.])/;
        my $found = 0;
        my (@files, %texts, %numbered, %named, %lists);
        sub line_of { my ($text, $at) = @_; return 1 + (() = substr($text, 0, $at) =~ /\n/g); }
        while (my $file = <STDIN>) {
            chomp $file;
            open(my $in, "<", $file) or die "$file: $!\n";
            local $/;
            my $text = <$in>;
            close $in;
            # Comments and strings become blanks of the same lines, so that line numbers hold.
            $text =~ s{("(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27)|(//[^\n]*)|(/\*.*?\*/)}{
                defined $1 ? "\"\"" : defined $2 ? "" : ("\n" x (() = $3 =~ /\n/g))
            }gse;
            push @files, $file;
            $texts{$file} = $text;
            # Constants set to a number: "constexpr int kA = 1, kB = 2;" names kA and kB.
            while ($text =~ /\b(?:constexpr|const)\b[^;={}()]*?\b(\w+)\s*=(?!\s*$number\s*[,;])[^;]*;/g) {
                $named{$file}{$1} = 1;
            }
            while ($text =~ /\busing\s+(\w+)\s*=\s*Protocol(?:In|Out)\s*;/g) { $lists{$file}{$1} = 1; }
            while ($text =~ /\b(?:constexpr|const)\b[^;={}()]*?\b(\w+\s*=\s*$number(?:\s*,\s*\w+\s*=\s*$number)*)\s*;/g) {
                my ($list, $at) = ($1, $-[1]);
                while ($list =~ /(\w+)\s*=\s*($number)/g) {
                    my $where = "$file:" . line_of($text, $at + $-[1]) . " as $2";
                    $numbered{$1} //= $where;
                    $numbered{"$file\0$1"} = $where;
                }
            }
        }
        for my $file (@files) {
            my $text = $texts{$file};
            my @hits;
            # A constant of a number in the command id position repeats a command id.
            while ($text =~ /($callee\s*[({]\s*$cast((?:\w+::)*)(\w+))\b(?!\s*[(\[.]|::)/g) {
                my ($shown, $scope, $name, $at) = ($1, $2, $3, $-[1]);
                next unless exists $numbered{$name};
                # A name of the protocol lists, or one this file gives a value of another kind.
                (my $outer = $scope) =~ s/::$//;
                next if $outer =~ /^Protocol(?:In|Out)$/ || exists $lists{$file}{$outer};
                next if $scope eq "" && exists $named{$file}{$name};
                push @hits, [$at, "$shown, a constant set at " . ($numbered{"$file\0$name"} // $numbered{$name})];
            }
            while ($text =~ /($callee\s*[({]\s*$cast$number)/g) { push @hits, [$-[1], $1]; }
            while ($text =~ /(\bCommandIdOf\s*\([^()]*\)\s*[=!]=\s*$number)/g) { push @hits, [$-[1], $1]; }
            while ($text =~ /($number\s*[=!]=\s*\bCommandIdOf\s*\()/g) { push @hits, [$-[1], $1]; }
            for my $hit (sort { $a->[0] <=> $b->[0] } @hits) {
                my $line = line_of($text, $hit->[0]);
                (my $shown = $hit->[1]) =~ s/\s+/ /g;
                print "$file:$line: $shown\n";
                $found++;
            }
        }
        if ($found) {
            print "found $found command ids written as numbers; name them from ProtocolIn or ProtocolOut\n";
            exit 1;
        }
    '
