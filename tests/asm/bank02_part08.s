; Bank $02 $C400-$C7FF as the object handlers run it: the block-pattern stamper, its
; visibility and tilemap-address helpers and the tile upload of the stamped rows. The
; stamper runs with D = $0000 and the data bank $05; its helpers are near routines with
; 16-bit A and index registers. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B04_ENTRY_LAYER0 = $04BF1B      ; point ($0000, $0002) to entry offset, layer 0
B04_ENTRY_LAYER1 = $04BF1F      ; the same, layer 1
PATTERNS         = $E739        ; bank $05: pattern sets, then their pattern lists
TERRAIN_MAP      = $7E2800      ; terrain map storage of both layers

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C400

; ---- Stamp a pattern at its own coordinates ----
  at $C400
StampAtZero:
  php
  sep #$30
  .a8
  .i8
  stz a:$002C
  stz a:$002D
  stz a:$002E
  stz a:$002F
  bra StampBody

; ---- Stamp pattern A of the set $1FAE at the origin ($002C, $002E) ----
  at $C411
Stamp:
  php
  sep #$30
StampBody:
  asl a
  tay
  phd
  phb
  lda #$05
  pha
  plb
  rep #$30
  .a16
  .i16
  lda #$0000
  tcd
  clc
  lda a:$1FAE
  and #$00FF
  asl a
  tax
  tya
  adc a:PATTERNS,x
  tax
  lda a:PATTERNS,x
  sta z:$20
  lda #$5000
  sta a:$1FE2
  lda a:$09C5
  sta a:$1FEE
  ldx #$0000
  lda ($20)
  beq @done
  lsr a
  bcs @layer
  lda #$5800
  sta a:$1FE2
  lda a:$09C8
  sta a:$1FEE
  ldx #$7E00
@layer:
  stx z:$28
  ldy #$0001
  bra @row
@done:
  plb
  pld
  plp
  rtl
@row:
  stz a:$1FE6
  stz a:$1FE4
  stz a:$1FEA
  ldx #$0020
  lda ($20),y
  and #$007F
  beq @done
  lsr a
  bcc @across
  ldx #$0002
  stx a:$1FEA
  ldx #$0001
@across:
  stx z:$08
  sta z:$0A
  lda ($20),y
  and #$0081
  sta a:$1FE8
  iny
  lda ($20),y
  clc
  adc z:$2C
  sta z:$00
  iny
  iny
  lda ($20),y
  clc
  adc z:$2E
  sta z:$02
  iny
  iny
  lda ($20),y
  clc
  adc z:$20
  sta z:$24
  iny
  iny
@block:
  phy
  lda z:$28
  bne @layer1
  jsl B04_ENTRY_LAYER0
  bra @entry
@layer1:
  jsl B04_ENTRY_LAYER1
@entry:
  ply
  clc
  adc z:$28
  tax
  lda ($24)
  sta f:TERRAIN_MAP,x
  jsr CountVisible
  inc z:$24
  inc z:$24
  phx
  ldx a:$1FEA
  lda z:$00,x
  clc
  adc #$0010
  sta z:$00,x
  plx
  dec z:$0A
  bne @block
  lda a:$1FE4
  beq @next
  jsr QueueRow
@next:
  jmp @row

  pad_to $C4EF

; ---- Count a stamped block that is visible; note the first one ----
  at $C4EF
CountVisible:
  .a16
  .i16
  jsr Visibility
  beq @counted
  bcs @done
@counted:
  inc a:$1FE4
  lda a:$1FE6
  bne @done
  inc a:$1FE6
  lda z:$24
  sta z:$1C
  jsr TileAddress
@done:
  rts

; ---- Visibility of the block at ($0000, $0002) against the layer's scroll ----
  at $C509
Visibility:
  lda #$1E5D
  ldx z:$28
  beq @scroll
  lda #$1E9D
@scroll:
  sta z:$14
  clc
  adc #$0003
  sta z:$18
  lda ($14)
  clc
  adc #$0080
  sta z:$22
  lda z:$00
  and #$FFF0
  clc
  adc #$0008
  sec
  sbc z:$22
  clc
  adc #$0098
  cmp #$0130
  bcs @done
  lda ($18)
  clc
  adc #$0070
  sta z:$22
  lda z:$02
  and #$FFF0
  clc
  adc #$0008
  sec
  sbc z:$22
  clc
  adc #$0078
  cmp #$00F0
@done:
  rts

  pad_to $C55A

; ---- Queue the visible run of the row, split at the tilemap's edge ----
  at $C55A
QueueRow:
  phy
  lda z:$08
  lsr a
  bcs @down
  jsr SplitAcross
  bra @split
@down:
  jsr SplitDown
@split:
  bcs @one
  jsr QueueRun
  lda z:$12
  sta z:$0C
  lda z:$1E
  sta z:$1C
  lda z:$26
  sta a:$1FE4
@one:
  jsr QueueRun
  ply
  rts

  pad_to $C584

; ---- Split a run to the right at the end of its 32-tile line ----
  at $C584
SplitAcross:
  lda a:$1FE4
  asl a
  clc
  adc z:$0C
  dec a
  sta z:$22
  lda z:$0C
  ora #$001F
  cmp z:$22
  bcs @done
  lda z:$0C
  sta z:$12
  lda z:$1C
  sta z:$1E
  lda a:$1FE4
  sta z:$26
  lda z:$0C
  ora #$001F
  inc a
  sec
  sbc z:$0C
  lsr a
  sta z:$26
  lda a:$1FE4
  sec
  sbc z:$26
  sta a:$1FE4
  lda z:$26
  asl a
  clc
  adc z:$1C
  sta z:$1C
  lda #$5800
  ldx z:$28
  beq @limit
  lda #$6000
@limit:
  sta z:$22
  lda z:$0C
  and #$FFE0
  clc
  adc #$0400
  cmp z:$22
  bcc @store
  sec
  sbc #$0800
@store:
  sta z:$0C
  clc
@done:
  rts

  pad_to $C5E9

; ---- Split a run downwards at the bottom of the tilemap ----
  at $C5E9
SplitDown:
  lda a:$1FE4
  dec a
  asl a
  asl a
  asl a
  asl a
  asl a
  asl a
  clc
  adc z:$0C
  sta z:$22
  lda z:$0C
  ora #$03E0
  cmp z:$22
  bcs @done
  lda z:$0C
  sta z:$12
  lda z:$1C
  sta z:$1E
  lda a:$1FE4
  sta z:$26
  lda z:$0C
  ora #$03E0
  clc
  adc #$0020
  sec
  sbc z:$0C
  lsr a
  lsr a
  lsr a
  lsr a
  lsr a
  lsr a
  sta z:$26
  lda a:$1FE4
  sec
  sbc z:$26
  sta a:$1FE4
  lda z:$26
  asl a
  clc
  adc z:$1C
  sta z:$1C
  lda z:$0C
  and #$FC1F
  sta z:$0C
  clc
@done:
  rts

  pad_to $C643

; ---- Queue one run: a record for each of its two tile lines ----
  at $C643
QueueRun:
  lda z:$A6
  and #$07FF
  clc
  adc #$F000
  sta z:$14
  lda a:$1FE4
  asl a
  asl a
  clc
  adc #$0004
  clc
  adc z:$14
  sta z:$18
  sep #$20
  .a8
  lda #$7E
  sta z:$16
  sta z:$1A
  lda a:$1FE8
  sta [$14]
  sta [$18]
  ldy #$0001
  rep #$20
  .a16
  lda z:$0C
  sta [$14],y
  clc
  adc z:$08
  sta [$18],y
  iny
  iny
  sep #$20
  .a8
  lda a:$1FE4
  asl a
  asl a
  sta [$14],y
  sta [$18],y
  iny
  rep #$20
  .a16
@block:
  lda ($1C)
  asl a
  asl a
  asl a
  clc
  adc a:$1FEE
  sta z:$24
  phb
  phx
  sep #$20
  .a8
  ldx z:$28
  bne @layer1
  lda a:$09C7
  bra @bank
@layer1:
  lda a:$09CA
@bank:
  pha
  plb
  rep #$20
  .a16
  plx
  lda a:$1FEA
  bne @down
  jsr BlockAcross
  bra @next
@down:
  jsr BlockDown
@next:
  plb
  inc z:$1C
  inc z:$1C
  dec a:$1FE4
  bne @block
  tya
  clc
  adc z:$18
  sec
  sbc #$F000
  sta z:$A6
  rts

  pad_to $C6CB

; ---- One block of a row to the right: top line, then bottom line ----
  at $C6CB
BlockAcross:
  lda ($24)
  sta [$14],y
  inc z:$24
  inc z:$24
  lda ($24)
  iny
  iny
  sta [$14],y
  dey
  dey
  inc z:$24
  inc z:$24
  lda ($24)
  sta [$18],y
  inc z:$24
  inc z:$24
  lda ($24)
  iny
  iny
  sta [$18],y
  iny
  iny
  inc z:$24
  inc z:$24
  rts

  pad_to $C6F4

; ---- One block of a row downwards: left column, then right column ----
  at $C6F4
BlockDown:
  lda ($24)
  sta [$14],y
  inc z:$24
  inc z:$24
  lda ($24)
  sta [$18],y
  inc z:$24
  inc z:$24
  lda ($24)
  iny
  iny
  sta [$14],y
  inc z:$24
  inc z:$24
  lda ($24)
  sta [$18],y
  iny
  iny
  inc z:$24
  inc z:$24
  rts

  pad_to $C719

; ---- Tilemap word address of the block at ($0000, $0002) ----
  at $C719
TileAddress:
  lda z:$00
  and #$0100
  asl a
  asl a
  clc
  adc a:$1FE2
  sta z:$0C
  lda z:$00
  and #$00F0
  lsr a
  lsr a
  lsr a
  sta z:$0E
  lda z:$02
  and #$00F0
  asl a
  asl a
  clc
  adc z:$0E
  clc
  adc z:$0C
  sta z:$0C
  rts
