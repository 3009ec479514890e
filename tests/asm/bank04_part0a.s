; Bank $04 $D000-$D7FF as the object library runs it: the entries of the player
; damage ($D062 onto the contact damage, $D065, $D06A and $D06F by the damage byte
; $09FE), the camera shake starts, the weighted random record creation with its outcome
; entries and creation tails, and the type-$02 small object with the standard effect.
; The routines given only by what they do are not here. Code that is not ours stays $DB
; (STP).

.p816
.smart -

.segment "CODE"
.org $8000

CONTACT_DAMAGE = $CD6A          ; hurt the player by the object at D
DAMAGE_MOD     = $CE3C          ; damage modifier of $0000 (near)
B01_SOUND_AT   = $018000        ; positional sound request A
B01_REQUEST    = $01802B        ; request A into the request ring
B02_FREE1518   = $02D83F        ; free record of object list 1518 (Z set, X)
B02_FREE1818   = $02D859        ; free record of the small object list (Z set, X)
B04_RANDOM     = $04BE35        ; random byte

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $D062

; ---- $D062: contact damage by the object at D ----
  at $D062
  .a8
  .i16
  jmp CONTACT_DAMAGE

; ---- $D065, $D06A, $D06F: hurt the player by $09FE ----
  at $D065
HurtOnly:
  php
  sep #$30
  .a8
  .i8
  bra Damage
  at $D06A
Hurt16:
  php
  sep #$30
  bra Request
  at $D06F
Hurt:
  php
  sep #$30
Request:
  at $D072
  lda #$8E
  sta $0A7B
  lda #$80
  trb $0A7D
  inc $0A08
  lda #$08
  sta $0A07
Damage:
  at $D084
  lda $09FE
  beq @alive
  at $D089
  sta a:$0000
  at $D08C
  jsr DAMAGE_MOD
  at $D08F
  lda $09FF
  and #$7F
  sec
  sbc a:$0000
  sta $09FF
  beq @dead
  at $D09D
  bpl @alive
@dead:
  at $D09F
  stz $09FF
  lda #$8C
  sta $0A7B
  lda #$80
  trb $0A7D
  lda #$80
  tsb $09FF
  plp
  at $D0B2
  rtl
@alive:
  at $D0B3
  lda #$80
  tsb $09FF
  lda #$0D
  at $D0BA
  jsl B01_REQUEST
  at $D0BE
  plp
  at $D0BF
  rtl

  pad_to $D577

; ---- $D577-$D5BA: camera shake starts, horizontal and vertical ----
  at $D577
ShakeXFixed:
  php
  sep #$30
  ldx #$03
  ldy #$01
  bra ShakeXSet
  at $D580
ShakeX:
  php
  sep #$30
ShakeXSet:
  at $D583
  sta $1E89
  stx $1E92
  sty $1E8E
  sty $1E90
  stz $1E94
  lda #$01
  tsb $1E88
  plp
  at $D598
  rtl
  at $D599
ShakeYFixed:
  php
  sep #$30
  ldx #$03
  ldy #$01
  bra ShakeYSet
  at $D5A2
ShakeY:
  php
  sep #$30
ShakeYSet:
  at $D5A5
  sta $1E8A
  stx $1E93
  sty $1E8F
  sty $1E91
  stz $1E95
  lda #$02
  tsb $1E88
  plp
  at $D5BA
  rtl

; ---- $D5BB-$D5E4: creation tail of type 1 (sub-type in A) ----
  at $D5BB
Type1:
  .a8
  .i8
  rep #$10
  .i16
  sta a:$0000
  jsl B02_FREE1518
  bne @out
  inc a:$0000,x
  lda #$01
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
@out:
  at $D5E2
  sep #$10
  .i8
  at $D5E4
  rtl

; ---- $D5E5: one weighted random record of object list 1518, row A ----
  at $D5E5
RandomRecord:
  asl a
  asl a
  asl a
  dec a
  tax
  at $D5EA
  jsl B04_RANDOM
@pick:
  at $D5EE
  inx
  sec
  sbc $B473,x
  bcs @pick
  at $D5F5
  txa
  and #$07
  asl a
  tax
  jmp (Outcomes,x)
  at $D5FD
Outcomes:
  .word NoRecord, Type2Sub2, Type2Sub0, Type1Sub1
  .word Type1Sub0, Type4, Type5, NoRecord

  at $D60D
Type1Sub0:
  lda #$00
  bra Type1Go
  at $D611
Type1Sub1:
  lda #$01
Type1Go:
  at $D613
  jmp Type1
  at $D616
Type2Sub0:
  lda #$00
  bra Type2Go
  at $D61A
Type2Sub2:
  lda #$02
Type2Go:
  at $D61C
  jmp Type2
  at $D61F
Type4:
  jmp Type4Tail
  at $D622
Type5:
  jmp Type5Tail
  at $D625
NoRecord:
  rtl

; ---- $D626-$D690: creation tails of types 2, 4 and 5 ----
  at $D626
Type2:
  rep #$10
  .i16
  sta a:$0000
  jsl B02_FREE1518
  bne @out
  inc a:$0000,x
  lda #$02
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
@out:
  sep #$10
  .i8
  at $D64F
  rtl

  at $D650
Type4Tail:
  jsl B02_FREE1518
  bne @out
  inc a:$0000,x
  lda #$04
  sta a:$000A,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
@out:
  sep #$10
  at $D66E
  rtl

  at $D66F
Type5Tail:
  jsl B02_FREE1518
  bne @out
  inc a:$0000,x
  lda #$05
  sta a:$000A,x
  stz a:$000B,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
@out:
  sep #$10
  at $D690
  rtl

  pad_to $D6AE

; ---- $D6AE: a type-$02 small object at $0000/$0002 (+$16, +$0B from $0004/$0005) ----
  at $D6AE
SmallObject:
  php
SmallObjectGo:
  sep #$20
  .a8
  rep #$10
  .i16
  at $D6B3
  jsl B02_FREE1818
  bne @out
  inc a:$0000,x
  lda #$02
  sta a:$000A,x
  lda a:$0004
  sta a:$0016,x
  lda a:$0005
  sta a:$000B,x
  stz a:$0018,x
  rep #$20
  .a16
  lda a:$0000
  sta a:$0005,x
  lda a:$0002
  sta a:$0008,x
@out:
  plp
  at $D6DF
  rtl

; ---- $D6E0: the standard effect at the object: sound $23 and a type-$02 object ----
  at $D6E0
Effect:
  .a8
  php
  lda #$23
  jsl B01_SOUND_AT
  at $D6E7
  rep #$20
  .a16
  lda $05
  sta a:$0000
  lda $08
  sta a:$0002
  lda #$0508
  sta a:$0004
  bra SmallObjectGo
  at $D6FB

  pad_to $10000
