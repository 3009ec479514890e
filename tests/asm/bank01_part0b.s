; Bank $01 $D800-$DFFF as the game's handler trees run it: the collected sub-state and
; the delete of the hit-point pickup of T6 slot 1. Every routine is entered with D = its
; object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B02_DELETE      = $02D928       ; delete the current record
B04_PLAYER_HOLD = $04D0E8       ; player request: action $98
B04_PLAYER_BACK = $04D130       ; player request: the saved action again

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $D820

; ---- T6 slot 1: the collected hit-point pickup ----
  at $D820
Slot1Collected:
  .a8
  .i8
  ldx $03
  at $D822
  jmp (Slot1Steps,x)
Slot1Steps:
  .word Slot1Choose, Slot1Refill, Slot1RefillEnd, Slot1LastSound

  at $D82D
Slot1Choose:
  lda $09FF
  and #$7F
  cmp $1FD2
  bne @refill
  at $D837
  lda $0A8E
  beq @reserve
  at $D83C
  lda #$04
  sta $01
  at $D840
  rts
@reserve:
  at $D841
  lda $0B
  and #$7F
  sta a:$0000
  ldx #$00
@counter:
  at $D84A
  lda $1FB7,x
  bpl @next
  at $D84F
  cmp #$8E
  bcs @next
  at $D853
  pha
  lda #$16
  at $D856
  jsl B01_SOUND
  at $D85A
  pla
  inc a
  sta $1FB7,x
  cmp #$8E
  beq @full
  at $D863
  ldy a:$0000
  bne @gone
  at $D868
  inc a
  sta $1FB7,x
  cmp #$8E
  beq @full
  at $D870
  lda #$06
  sta $03
  lda #$04
  sta $26
  at $D878
  rts
@next:
  at $D879
  inx
  cpx #$04
  bne @counter
@gone:
  at $D87E
  lda #$04
  sta $01
  at $D882
  rts
@full:
  at $D883
  lda #$17
  at $D885
  jsl B01_SOUND
  at $D889
  bra @gone
@refill:
  at $D88B
  lda #$02
  sta $03
  lda #$01
  sta $1F25
  sta $1F26
  sta $1F27
  sta $1F28
  sta $1F29
  sta $1F2A
  sta $1F2B
  sta $09E6
  lda #$7F
  sta $1F4F
  lda #$80
  tsb $00
  lda #$04
  sta $26
  ldx #$08
  lda $0B
  and #$7F
  beq @amount
  at $D8BE
  ldx #$02
@amount:
  at $D8C0
  stx $27
  at $D8C2
  jsl B04_PLAYER_HOLD
  at $D8C6
  rts

  at $D8C7
Slot1Refill:
  lda $09FF
  and #$7F
  beq @over
  at $D8CE
  dec $26
  bne @done
  at $D8D2
  lda #$04
  sta $26
  lda $09FF
  and #$7F
  inc a
  cmp $1FD2
  bcc @store
  at $D8E1
  lda #$04
  sta $03
  lda $1FD2
@store:
  at $D8E8
  ora #$80
  sta $09FF
  lda #$15
  at $D8EF
  jsl B01_SOUND
  at $D8F3
  dec $27
  bne @done
@over:
  at $D8F7
  lda #$04
  sta $03
@done:
  at $D8FB
  rts

  at $D8FC
Slot1RefillEnd:
  stz $1F25
  stz $1F26
  stz $1F27
  stz $1F28
  stz $1F29
  stz $1F2A
  stz $1F2B
  stz $1F4F
  lda #$04
  sta $01
  lda #$80
  trb $00
  at $D91C
  jsl B04_PLAYER_BACK
  at $D920
  rts

  at $D921
Slot1LastSound:
  dec $26
  bne @done
  at $D925
  lda #$16
  at $D927
  jsl B01_SOUND
  at $D92B
  bra Slot1Delete
@done:
  at $D92D
  rts

  at $D92E
Slot1Delete:
  jsl B02_DELETE
  at $D932
  rts
