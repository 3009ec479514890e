; Bank $04 $F800-$FFFF, the state frame of handler table T1 slots 11, 12 and 13: the
; states 6, 8 and $0A of slot 11 (whose jump-form root lies below $F800), and the roots
; and states 6, 8 and $0A of slots 12 and 13. The states 0, 2 and 4 that these reach are
; not here. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B02_MODE   = $02DB3F            ; interaction dispatcher on +$33
B02_SHARED = $02DDF6            ; shared per-frame routine of state $0A
MAIN11     = $F834              ; main state of slot 11 (ends in RTL)
INIT12     = $F8F0              ; slot 12: states 0, 2 and 4
MAIN12     = $F99C
LEAVE12    = $F970
INIT13     = $FB36              ; slot 13: states 0, 2 and 4
MAIN13     = $FC22
LEAVE13    = $FC45

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $F818

; ==== slot 11 ====

; ---- $F818: state 6 ----
  at $F818
  .a8
  .i8
Wait11:
  lda $02
  beq Back11
  at $F81C
  lda $33
  bmi @mode
  at $F820
  dec $30
  bne MAIN11
@mode:
  at $F824
  jml B02_MODE

; ---- $F828: state 8 ----
  at $F828
Back11:
  lda #$02
  sta $01
  stz $30
  bra MAIN11

; ---- $F830: state $0A ----
  at $F830
  jml B02_SHARED

; ==== slot 12 ====

  pad_to $F8DE

; ---- $F8DE: root ----
  at $F8DE
Root12:
  ldx $01
  at $F8E0
  jsr ($F8E4,x)
  at $F8E3
  rtl
  at $F8E4
  .word INIT12, MAIN12, LEAVE12, Wait12, Back12, Shared12

  pad_to $F958

; ---- $F958: state 6 ----
  at $F958
Wait12:
  lda $33
  bmi @mode
  at $F95C
  dec $30
  bne MAIN12
@mode:
  at $F960
  jsl B02_MODE
  at $F964
  rts

; ---- $F965: state 8 ----
  at $F965
Back12:
  lda #$02
  sta $01
  bra MAIN12

; ---- $F96B: state $0A ----
  at $F96B
Shared12:
  jsl B02_SHARED
  at $F96F
  rts

; ==== slot 13 ====

  pad_to $FB24

; ---- $FB24: root ----
  at $FB24
Root13:
  ldx $01
  at $FB26
  jsr ($FB2A,x)
  at $FB29
  rtl
  at $FB2A
  .word INIT13, MAIN13, LEAVE13, Wait13, Back13, Shared13

  pad_to $FC0A

; ---- $FC0A: state 6 ----
  at $FC0A
Wait13:
  lda $33
  bmi @mode
  at $FC0E
  dec $30
  bne MAIN13
@mode:
  at $FC12
  jsl B02_MODE
  at $FC16
  rts

; ---- $FC17: state 8 ----
  at $FC17
Back13:
  lda #$02
  sta $01
  bra MAIN13

; ---- $FC1D: state $0A ----
  at $FC1D
Shared13:
  jsl B02_SHARED
  at $FC21
  rts
  at $FC22
