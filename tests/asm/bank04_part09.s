; Bank $04 $C8BA-$C987 as the object library runs it: the special floor handlers of the
; second block table (physics switch, hurting floors, push floors, sinking floor) and
; the floor-contact step. The routines given only by what they do (from $C988 on) are
; not here; $C7FF's code up to $C8B9 is in bank04_part08.s. Code that is not ours stays
; $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

SIDE_PASS     = $C1E5           ; side pass of the terrain collision (near)
FLAT_FLOOR    = $C5EB           ; flat floor block (near)
NO_CONTACT    = $C716           ; no-contact handler
B04_DAMAGE    = $04D06F         ; player request with damage

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C8BA

; ---- $C8BA: physics-switch floor (kinds 13, 14) ----
  at $C8BA
  .a8
  .i16
Switch:
  lda $1F2E
  beq @done
  at $C8BF
  lda #$01
  tsb $0A48
  lda #$21
  sta $09F6
  ldy #$FD40
  sty $0A37
  ldy #$FF00
  sty $0A39
@done:
  at $C8D5
  lda #$00
  rts

; ---- $C8D8, $C8E4: hurting floors, damage 2 and $7F (kinds 62, 63) ----
  at $C8D8
Hurt2:
  lda $1F2E
  beq Floor
  at $C8DD
  lda #$02
  sta $09FE
  bra Depth
  at $C8E4
Hurt7F:
  lda $1F2E
  beq Floor
  at $C8E9
  lda #$7F
  sta $09FE
Depth:
  at $C8EE
  lda $08
  and #$7F
  sta $00
  lda $0E
  sec
  sbc $00
  cmp #$02
  bpl @inside
  at $C8FD
  jmp NO_CONTACT
@inside:
  at $C900
  dec $0E
  dec $0E
Floor:
  at $C904
  jsr FLAT_FLOOR
  at $C907
  lda $1F2E
  beq @done
  at $C90C
  lda $09E9
  and #$40
  sta $1F2D
  stz $A7,x
  stz $A8,x
  stz $B4,x
  stz $B5,x
  lda $0A62
  bne @done
  at $C921
  jsl B04_DAMAGE
  at $C925
  rep #$10
@done:
  at $C927
  lda #$01
  at $C929
  rts

; ---- $C92A, $C938: push floors, half a pixel right and left (kinds 56, 55) ----
  at $C92A
PushRight:
  jsr FLAT_FLOOR
  at $C92D
  beq PushDone
  at $C92F
  rep #$21
  .a16
  lda #$0080
  stz $18
  bra Push
  .a8
  at $C938
PushLeft:
  jsr FLAT_FLOOR
  at $C93B
  beq PushDone
  at $C93D
  rep #$21
  .a16
  lda #$FF80
  stz $18
  dec $18
Push:
  at $C946
  ldx $2C
  adc $04,x
  sta $04,x
  sep #$20
  .a8
  lda $06,x
  adc $18
  sta $06,x
  at $C954
  jsr SIDE_PASS
  at $C957
  sep #$20
  lda #$01
PushDone:
  at $C95B
  rts

; ---- $C95C: sinking floor (kind 17) ----
  at $C95C
Sinking:
  rep #$20
  .a16
  lda $2C
  tax
  lda $07,x
  adc #$0020
  sta $07,x
  sep #$20
  .a8
  lda a:$0009,x
  adc #$00
  sta $09,x
  lda #$08
  sta $2F,x
  lda #$63
  sta $1E
  lda #$01
  rts

; ---- $C97C: floor-contact step ----
  at $C97C
FloorStep:
  lda $1F2E
  bpl @done
  at $C981
  stz $0A51
  stz $0A52
@done:
  at $C987
  rts

  pad_to $10000
