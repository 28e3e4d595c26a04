#!/bin/bash
# capture-window.sh WxH OUTDIR (from the repository root, with DISPLAY set to a virtual X
# server of that size): plays docs/contact-sheets/tour.fss in a real window and grabs the screen
# each time the tour writes a screenshot.
size=$1; out=$2
rm -rf "$out" shots_w /tmp/fs-sheet-dw$size; mkdir -p "$out"
sed "s#screenshot shots/#screenshot shots_w/#" docs/contact-sheets/tour.fss > /tmp/fs-sheet-tour.fss
# The window stays a moment after the last step, so that the last screenshot is grabbed too.
echo "wait 5" >> /tmp/fs-sheet-tour.fss
rm -f /tmp/fs-sheet-w$size.done
( timeout 900 ./build/fashion-stage --window $size --fps 60 --script /tmp/fs-sheet-tour.fss --data-dir /tmp/fs-sheet-dw$size > /tmp/fs-sheet-w$size.log 2>&1; echo done > /tmp/fs-sheet-w$size.done ) &
seen=""
while [ ! -f /tmp/fs-sheet-w$size.done ]; do
  for f in shots_w/*.png; do
    [ -e "$f" ] || continue
    b=$(basename $f)
    case " $seen " in *" $b "*) continue;; esac

    import -window root "$out/$b"
    seen="$seen $b"
  done
  sleep 0.01
done
