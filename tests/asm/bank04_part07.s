; Bank $04 $B800-$BFFF as the object library runs it: the player's sound request by
; state, the four motion bridges, the player's adjust-word decay and moves, the
; animation start and advance with their near entries, the colour streams, the frame
; graphics queue, the random step, the terrain probe with the block writer, reader and
; map index, and the solid-object tests with their push-out step (which runs on to
; $C07E). Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_REQUEST   = $01802B         ; enter request A into the request ring
B02_STEP_X    = $02D7F3         ; X position += X speed
B02_STEP_Y    = $02D812         ; Y position -= Y speed
B02_STEP_ACC  = $02D6F8         ; speeds -= +$1E/+$1F, then both steps
B02_STEP_XY   = $02D78E         ; both steps
B04_OVERLAP   = $04CC5C         ; hitbox overlap: carry set when the boxes meet
B04_DAMAGE    = $04D06F         ; player request with damage

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $B829

; ---- $B829: sound request by the player's state ----
  at $B829
SoundRequest:
  .a8
  .i16
  phx
  sep #$10
  .i8
  lda $33
  bne @table
  at $B830
  lda $59
  cmp #$02
  beq @code4
  at $B836
  cmp #$06
  beq @code5
  at $B83A
  cmp #$08
  bne @table
@code5:
  at $B83E
  lda #$05
  bra @request
@code4:
  at $B842
  lda #$04
  bra @request
@table:
  at $B846
  lda #$00
  ldx $59
  cpx #$04
  bne @index
  at $B84E
  inc a
@index:
  at $B84F
  clc
  adc $33
  tax
  lda $B3C4,x
  bmi @done
@request:
  at $B858
  jsl B01_REQUEST
@done:
  at $B85C
  rep #$10
  .i16
  plx
  at $B85F
  rts

  pad_to $B862

; ---- $B862-$B875: bridges to the motion steps of bank 02 ----
  at $B862
  jsl B02_STEP_X
  at $B866
  rts
  at $B867
  jsl B02_STEP_Y
  at $B86B
  rts
  at $B86C
  jsl B02_STEP_ACC
  at $B870
  rts
  at $B871
  jsl B02_STEP_XY
  at $B875
  rts

; ---- $B876: adjust word +$A7 toward zero by 8 ----
  at $B876
AdjustDecay:
  .a8
  rep #$21
  .a16
  lda $A7
  beq @out
  at $B87C
  bmi @negative
  at $B87E
  adc #$FFF8
  bpl @store
  at $B883
  bra @zero
@negative:
  at $B885
  adc #$0008
  bmi @store
@zero:
  at $B88A
  lda #$0000
@store:
  at $B88D
  sta $A7
@out:
  at $B88F
  sep #$20
  .a8
  at $B891
  rts

; ---- $B892: X position += +$A7 (sign-extended) ----
  at $B892
AdjustMove:
  rep #$21
  .a16
  stz a:$0000
  lda $A7
  bpl @add
  at $B89B
  dec a:$0000
@add:
  at $B89E
  adc $04
  sta $04
  sep #$20
  .a8
  lda $06
  adc a:$0000
  sta $06
  at $B8AB
  rts

; ---- $B8AC: second adjust word +$B4 toward zero, by the player's movement ----
  at $B8AC
Adjust2Decay:
  rep #$20
  .a16
  sec
  lda $05
  sbc $22
  sta a:$0000
  lda $B4
  beq @out
  at $B8BA
  bmi @negative
  at $B8BC
  lda a:$0000
  beq @decay
  at $B8C1
  bpl @zero
@decay:
  at $B8C3
  lda $B4
  adc #$FFF0
  bpl @store
  at $B8CA
  bra @zero
@negative:
  at $B8CC
  bit a:$0000
  bmi @zero
  at $B8D1
  adc #$0010
  bmi @store
@zero:
  at $B8D6
  lda #$0000
@store:
  at $B8D9
  sta $B4
@out:
  at $B8DB
  sep #$20
  .a8
  at $B8DD
  rts

; ---- $B8DE: X position += +$B4 (sign-extended) ----
  at $B8DE
Adjust2Move:
  rep #$21
  .a16
  lda $04
  adc $B4
  sta $04
  sep #$20
  .a8
  lda #$00
  bit $B5
  bpl @high
  at $B8EE
  dec a
@high:
  at $B8EF
  adc $06
  sta $06
  at $B8F3
  rts

; ---- $B8F4, $B8FB: near entries of the animation start and advance ----
  at $B8F4
  sta $AD
  at $B8F6
  jsl $040000 | AnimStart
  at $B8FA
  rts
  at $B8FB
  jsl $040000 | AnimStep
  at $B8FF
  rts

; ---- $B900: sub-state A, step 0 ----
  at $B900
  sta $02
  stz $03
  at $B904
  rts

; ---- $B905: speed word +$5C = $0178 ----
  at $B905
  rep #$20
  .a16
  lda #$0178
  sta $5C
  sep #$20
  .a8
  at $B90E
  rts

  pad_to $B94A

; ---- $B94A: advance the animation one step ----
  at $B94A
AnimStep:
  php
  phb
  sep #$30
  .a8
  .i8
  dec $13
  bne AnimDone
  at $B952
  lda #$3F
  pha
  plb
  rep #$21
  .a16
  lda $14
  adc #$0003
  ldy $0F
  bpl AnimLoad
  at $B961
  sta $14
  adc ($14)
  bra AnimLoad

; ---- $B967: start animation A of the set +$16 ----
  at $B967
AnimStart:
  php
  phb
  rep #$30
  .a16
  .i16
  sta a:$000E
  lda $16
  and #$00FF
  sta a:$000C
  asl a
  clc
  adc a:$000C
  tax
  lda $3F8000,x
  sta $14
  sep #$20
  .a8
  lda $3F8002,x
  pha
  plb
  rep #$20
  .a16
  lda a:$000E
  and #$00FF
  asl a
  tay
  lda ($14),y
  adc $14
AnimLoad:
  at $B998
  sta $14
  sep #$30
  .a8
  .i8
  lda ($14)
  sta $13
  ldy #$01
  lda ($14),y
  sta $0F
  iny
  lda ($14),y
  sta $17
  lda #$80
  tsb $17
AnimDone:
  at $B9AF
  plb
  plp
  at $B9B1
  rtl

  pad_to $BC00

; ---- $BC00-$BC94: colour streams ----
  at $BC00
ColourOut:
  plp
  rtl
  at $BC02
ColourStep:
  php
  sep #$30
  lda $1F2C
  bne ColourOut
  at $BC0A
  dec $13
  bne ColourOut
  at $BC0E
  pea $0605
  plb
  rep #$21
  .a16
  lda $14
  adc #$0003
  sta $14
  lda ($14)
  and #$00FF
  bne ColourLoad
  at $BC22
  inc $14
  lda $14
  clc
  adc ($14)
  sta $14
  bra ColourLoad

  at $BC2D
ColourStart:
  php
  pea $0605
  plb
  rep #$30
  .a16
  .i16
  and #$00FF
  asl a
  tax
  lda $8000,x
  sta $14
  sep #$20
  .a8
  lda ($14)
  sta $0F
  rep #$20
  .a16
  lda $14
  inc a
  sta $14
  sep #$20
  .a8
  lda ($14)
  sta $18
  rep #$20
  .a16
  lda $14
  inc a
  sta $14
ColourLoad:
  at $BC58
  sep #$30
  .a8
  .i8
  lda ($14)
  sta $13
  rep #$20
  .a16
  ldy #$01
  lda ($14),y
  sta a:$0010
  lda #$000C
  sta a:$0012
  lda $18
  and #$00FF
  sta a:$0002
  ldx $0F
  ldy #$00
  phd
  pea $0000
  pld
@copy:
  at $BC7E
  lda [$10],y
  sta $0300,x
  inx
  inx
  iny
  iny
  dec a:$0002
  bne @copy
  at $BC8C
  pld
  sep #$20
  .a8
  inc a:$00A1
  plb
QueueOut:
  at $BC93
  plp
  at $BC94
  rtl

; ---- $BC95, $BCA2: queue the frame graphics of +$17 ----
  at $BC95
  php
  sep #$30
  stz a:$0006
  lda #$10
  sta a:$0007
  bra QueueTest
  at $BCA2
  php
  sep #$30
  stz a:$0006
  stz a:$0007
QueueTest:
  at $BCAB
  lda $17
  bpl QueueOut
  at $BCAF
  and #$7F
  sta $17
  pea $0605
  plb
  rep #$30
  .a16
  .i16
  lda $10
  and #$00FF
  asl a
  tax
  lda $7F8000,x
  sta a:$0000
  lda $17
  and #$00FF
  asl a
  tay
  lda ($31),y
  clc
  adc $31
  tax
  lda a:$00A4
  and #$00FF
  tay
  sep #$20
  .a8
  lda a:$0000,x
  beq QueueEnd
@piece:
  at $BCE2
  sep #$20
  .a8
  at $BCE4
  lda #$80
  sta $0500,y
  lda a:$0000,x
  lsr a
  clc
  adc $1F38
  sta $1F38
  lda a:$0003,x
  sta $0507,y
  lda a:$0000,x
  rep #$21
  .a16
  and #$00FF
  asl a
  asl a
  asl a
  asl a
  sta $0503,y
  lda a:$0001,x
  clc
  adc a:$0000
  sta $0505,y
  lda $17
  and #$FF00
  lsr a
  lsr a
  lsr a
  lsr a
  ora a:$0006
  sta a:$0002
  lda a:$0004,x
  bmi @last
  at $BD27
  adc a:$0002
  sta $0501,y
  tya
  clc
  adc #$0008
  tay
  txa
  adc #$0006
  tax
  bra @piece
@last:
  at $BD3A
  and #$7FFF
  adc a:$0002
  sta $0501,y
  sep #$20
  .a8
  tya
  clc
  adc #$08
  sta a:$00A4
QueueEnd:
  at $BD4C
  plb
  plp
  at $BD4E
  rtl

  pad_to $BE35

; ---- $BE35: random step of the seed $09D6 ----
  at $BE35
  php
  rep #$20
  .a16
  lda $09D6
  asl a
  clc
  adc $09D6
  sep #$20
  .a8
  xba
  sta $09D7
  clc
  adc $09D6
  sta $09D6
  plp
  at $BE4E
  rtl

; ---- $BE4F: long entry of the terrain probe ----
  at $BE4F
  jsr Probe
  at $BE52
  rtl

; ---- $BE53, $BE62: terrain probe at +$29/+$2A from the record ----
  at $BE53
Probe:
  phd
  phx
  php
  rep #$30
  .a16
  .i16
  tdc
  tax
  lda #$0000
  tcd
  sep #$20
  .a8
  bra ProbeRecord
  at $BE62
  phd
  phx
  php
  sep #$20
  rep #$10
ProbeRecord:
  at $BE69
  stz $01
  lda $29,x
  at $BE6D
  bpl @x
  at $BE6F
  dec $01
@x:
  at $BE71
  clc
  adc $05,x
  sta $00
  lda $06,x
  adc $01
  sta $01
  stz $03
  lda $2A,x
  at $BE80
  bpl @y
  at $BE82
  dec $03
@y:
  at $BE84
  clc
  adc $08,x
  sta $02
  and #$F0
  sta $0A
  lda $09,x
  adc $03
  sta $03
  sta $0B
  lda $00
  and #$0F
  inc a
  sta $0C
  lda $02
  and #$0F
  inc a
  sta $0E
  rep #$20
  .a16
  at $BEA5
  jsr MapIndex
  at $BEA8
  lda $7E2800,x
  tay
  lda $09C2
  sta $10
  lda $09C4
  sta $12
  lda [$10],y
  and #$00FF
  plp
  plx
  pld
  at $BEBF
  rts

; ---- $BEC0, $BEC4: block writer ----
  at $BEC0
  jsr BlockWrite
  at $BEC3
  rtl
  at $BEC4
BlockWrite:
  php
  phd
  rep #$30
  lda #$0000
  tcd
  at $BECC
  jsr MapIndex
  at $BECF
  lda $08
  sta $7E2800,x
  pld
  plp
  at $BED7
  rts

  pad_to $BEF3

; ---- $BEF3, $BEF7: block reader ----
  at $BEF3
  jsr BlockRead
  at $BEF6
  rtl
  at $BEF7
BlockRead:
  php
  phd
  rep #$30
  lda #$0000
  tcd
  at $BEFF
  jsr MapIndex
  at $BF02
  lda $7E2800,x
  pld
  plp
  at $BF08
  rts

  pad_to $BF1B

; ---- $BF1B-$BF71: map index of the point $00/$02 ----
  at $BF1B
  jsr MapIndex
  at $BF1E
  rtl
  at $BF1F
  jsr MapIndex2
  at $BF22
  rtl
  at $BF23
MapIndex2:
  .a16
  .i16
  lda #$EC00
  sta $10
  lda #$007E
  sta $12
  bra MapCell
  at $BF2F
MapIndex:
  lda #$E800
  sta $10
  lda #$007E
  sta $12
MapCell:
  at $BF39
  lda $02
  and #$00F0
  asl a
  sta $04
  lda $00
  and #$00F0
  lsr a
  lsr a
  lsr a
  clc
  adc $04
  sta $06
  lda $00
  and #$1F00
  xba
  and #$00FF
  sta $04
  lda $02
  and #$1F00
  lsr a
  lsr a
  lsr a
  clc
  adc $04
  tay
  lda [$10],y
  and #$00FF
  tay
  xba
  asl a
  clc
  adc $06
  tax
  at $BF71
  rts

; ---- $BF72: solid-object test against the slot $0CC8 ----
  at $BF72
SlotTest:
  php
  sep #$20
  .a8
  rep #$10
  .i16
  .byte $42, $00                ; WDM: no effect
  lda $0CC8
  beq @out
  at $BF7E
  lda $0CEF
  and #$7F
  beq @out
  at $BF85
  rep #$20
  .a16
  ldx #$0CC8
  clc
  lda $0CE8
  adc #$0005
  sta $0CE8
  sep #$20
  .a8
  at $BF96
  jsl B04_OVERLAP
  at $BF9A
  bcc @restore
  at $BF9C
  jsl $040000 | PushOut
@restore:
  at $BFA0
  rep #$20
  .a16
  sec
  lda $0CE8
  sbc #$0005
  sta $0CE8
@out:
  at $BFAC
  plp
  at $BFAD
  rtl

; ---- $BFAE: solid-object test against the player ----
  at $BFAE
SolidTest:
  php
  sep #$20
  .a8
  rep #$10
  .i16
  bit $0CD3
  bvs @out
  at $BFB8
  lda $0A3C
  bne @out
  at $BFBD
  lda $09FF
  and #$7F
  beq @out
  at $BFC4
  ldx #$09D8
  at $BFC7
  jsl B04_OVERLAP
  at $BFCB
  bcs PushStep
@out:
  at $BFCD
  plp
  rtl

; ---- $BFCF: push the record X out of the solid object D ----
  at $BFCF
PushOut:
  php
PushStep:
  at $BFD0
  rep #$20
  .a16
  stx a:$0010
  txy
  sec
  lda a:$0005,x
  sbc a:$0022,x
  sta a:$0008
  lda a:$0006
  cmp #$0008
  bcc @vertical
  at $BFE8
  ldx #$0002
  lda a:$0004
  cmp #$0008
  bcc @side
  at $BFF3
  lda #$0007
@side:
  at $BFF6
  dec a
  bit a:$0000
  bpl @move_x
  at $BFFC
  ldx #$0001
  eor #$FFFF
  inc a
@move_x:
  at $C003
  ldy a:$0010
  clc
  adc a:$0005,y
  sta a:$0005,y
  txa
  ora a:$002C,y
  sta a:$002C,y
  bra PushDone
@vertical:
  at $C016
  ldx #$0008
  lda a:$0002
  bpl @below
  at $C01E
  lda #$0001
  tsb $2C
  lda a:$0010
  cmp #$09D8
  bne @lift
  at $C02B
  stz $0A7F
  stz $0A8C
@lift:
  at $C031
  ldx #$0004
  lda a:$0006
  cmp #$0004
  bcc @up
  at $C03C
  lda #$0003
@up:
  at $C03F
  eor #$FFFF
  inc a
  inc a
  bra @move_y
@below:
  at $C046
  sep #$20
  .a8
  lda $2C
  bmi @down
  at $C04C
  ldy a:$0010
  lda a:$002B,y
  and #$04
  beq @down
  at $C056
  lda #$7F
  sta $09FE
  at $C05B
  jsl B04_DAMAGE
@down:
  at $C05F
  rep #$20
  .a16
  lda a:$0006
  cmp #$0004
  bcc @move_y
  at $C069
  lda #$0003
@move_y:
  at $C06C
  ldy a:$0010
  clc
  adc a:$0008,y
  sta a:$0008,y
  txa
  ora a:$002C,y
  sta a:$002C,y
PushDone:
  at $C07D
  plp
  at $C07E
  rtl

  pad_to $10000


